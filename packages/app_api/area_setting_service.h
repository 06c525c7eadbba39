#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Area deletion and transfer.
class AreaSettingService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> deleteArea(QString area, QString phone, QString code, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> transferArea(QString area, QString target, QString phone, QString code, QString uid, QString signature) const;
};

} // namespace app_api
