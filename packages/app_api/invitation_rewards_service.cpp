#include "app_api/invitation_rewards_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> InvitationRewardsSerivce::fetch(QString uid, QString signature) const
{
    return call(Call::make("GET", "/v2/userInviteActivityDetail", DataKind::any)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> InvitationRewardsSerivce::getRewards(QString prizeType, QString uid, QString signature) const
{
    return call(Call::make("POST", "/v2/prizeReceive", DataKind::any)
                    .withBody(params({{"prizeType", prizeType}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> InvitationRewardsSerivce::submit(QString inviteCode, QString uid, QString signature, std::chrono::milliseconds toastDelay) const
{
    return call(Call::make("POST", "/v1/submitInviter", DataKind::any)
                    .withBody(params({{"inviteCode", inviteCode}}))
                    .withUser(uid, signature)
                    .withToastDelay(toastDelay));
}

} // namespace app_api
