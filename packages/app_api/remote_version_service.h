#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// The latest-version check (the version base kept at start).
class RemoteVersionService final : public ApiBaseApp {
public:
    [[nodiscard]] QString serverUrl() const override { return http_api::ApiBase::versionBaseUrl(); }
    [[nodiscard]] QCoro::Task<ApiResponse> checkLatestAppVersion(QString version, QString versionNumber, QString commitId) const;
};

} // namespace app_api
