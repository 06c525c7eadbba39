#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Finding, quitting and visiting areas.
class MyAreasService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> findAreaById(QString code, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> quitArea(QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> visitArea(QString uid, QString signature) const;
};

} // namespace app_api
