#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Notification settings.
class NotificationSettingService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> getPersonNotificationSetting(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> alterPersonNotificationSetting(Json settings, QString uid,
                                                                          QString signature) const;
};

} // namespace app_api
