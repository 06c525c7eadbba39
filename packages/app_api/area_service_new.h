#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Area templates (API base + "/v1/area").
class AreaServiceNew final : public ApiBaseApp {
public:
    [[nodiscard]] QString serverUrl() const override { return http_api::ApiBase::apiBaseUrl() + QStringLiteral("/v1/area"); }
    [[nodiscard]] QCoro::Task<ApiResponse> getAreaModel(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> create(QString name, QString modelId, QString uid, QString signature) const;
};

} // namespace app_api
