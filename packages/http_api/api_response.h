#pragma once

#include "http_api/api_error.h"
#include "http_api/http_types.h"
#include "http_api/result_info_vo.h"

#include <optional>

namespace http_api {

/// The result of every REST call; failures of the service are values here, not exceptions.
struct ApiResponse {
    HttpResponse response;
    std::optional<ResultInfoVO> content; ///< status 200 only
    std::optional<ApiResponseError> error;
    std::optional<Json> data;
    bool status = false;
    QString message;

    [[nodiscard]] bool requestError() const { return response.statusCode != 200; }
    /// {"code", "content" (when present), "error" (when present), "status", "message"}
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
};

} // namespace http_api
