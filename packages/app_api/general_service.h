#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// The server's application settings and speech texts.
class GeneralService final : public ApiBaseGeneral {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> settings() const;
    [[nodiscard]] QCoro::Task<ApiResponse> speech() const;
};

} // namespace app_api
