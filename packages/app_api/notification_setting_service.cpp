#include "app_api/notification_setting_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> NotificationSettingService::getPersonNotificationSetting(QString uid, QString signature) const
{
    return call(Call::make("GET", "/person/v1/notification/v1/query", DataKind::textMap)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> NotificationSettingService::alterPersonNotificationSetting(Json settings, QString uid,
                                                                                   QString signature) const
{
    return call(Call::make("PUT", "/person/v1/notification/v1/edit", DataKind::boolean)
                    .withBody(std::move(settings))
                    .withUser(uid, signature));
}

} // namespace app_api
