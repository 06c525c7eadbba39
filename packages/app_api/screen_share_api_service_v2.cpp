#include "app_api/screen_share_api_service_v2.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> ScreenShareApiServiceV2::claimScreenSharePro(QString uid, QString signature) const
{
    return call(Call::make("POST", "/betaVipReceive", DataKind::boolean)
                    .withBody(Json::object())
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ScreenShareApiServiceV2::getScreenShareProReceiveStatus(QString uid, QString signature) const
{
    return call(Call::make("GET", "/betaVipHasReceived", DataKind::map)
                    .withUser(uid, signature));
}

} // namespace app_api
