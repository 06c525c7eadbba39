#include "app_api/privacy_setting_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> PrivacySettingService::getPrivacyInfo(QString uid, QString signature) const
{
    return call(Call::make("GET", "/person/v1/privacy/v1/query", DataKind::map)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> PrivacySettingService::privacySettingUpdate(Json areaMemberAdd, Json notFriendChat, Json everyoneAdd, Json withFriendAdd, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/person/v1/privacy/v1/edit", DataKind::boolean)
                    .withBody(params({{"areaMemberAdd", areaMemberAdd}, {"notFriendChat", notFriendChat}, {"everyoneAdd", everyoneAdd}, {"withFriendAdd", withFriendAdd}, {"uid", uid}}))
                    .withUser(uid, signature));
}

} // namespace app_api
