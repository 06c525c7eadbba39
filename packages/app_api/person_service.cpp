#include "app_api/person_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> PersonService::fetchDisturbData(QString uid, QString signature) const
{
    return call(Call::make("GET", "/userNoticeSetting/noticeSetting", DataKind::any)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> PersonService::setAreaDisturb(QString area, Json notDisturb, QString uid, QString signature) const
{
    return call(Call::make("POST", "/userNoticeSetting/areaDisturb", DataKind::any)
                    .withBody(params({{"area", area}, {"notDisturb", notDisturb}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> PersonService::setChannelDisturb(QString area, QString channel, Json notDisturb, QString uid, QString signature) const
{
    return call(Call::make("POST", "/userNoticeSetting/channelDisturb", DataKind::any)
                    .withBody(params({{"area", area}, {"channel", channel}, {"notDisturb", notDisturb}}))
                    .withUser(uid, signature));
}

} // namespace app_api
