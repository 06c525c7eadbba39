#include "app_api/channel_invite_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> ChannelInviteService::getInviteLink(QString area, QString channel, QString uid, QString signature) const
{
    return call(Call::make("GET", "/inviteLink", DataKind::map)
                    .withQuery(params({{"area", area}, {"channel", channel}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ChannelInviteService::inviteToArea(QString area, QString channel, QString uid, QString signature) const
{
    return call(Call::make("GET", "/token", DataKind::map)
                    .withQuery(params({{"area", area}, {"channel", channel}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ChannelInviteService::getAreaDetailFromToken(QString token, QString uid, QString signature) const
{
    return call(Call::make("GET", "/tokenDetail", DataKind::map)
                    .withQuery(params({{"token", token}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ChannelInviteService::getAreaDetailFromCode(QString code, QString uid, QString signature) const
{
    return call(Call::make("GET", "/codeDetail", DataKind::map)
                    .withQuery(params({{"code", code}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

} // namespace app_api
