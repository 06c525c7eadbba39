#include "app_api/screen_share_api_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> ScreenShareApiService::getScreenShareSign(QString optType, QString channel, QString dimensions, QString framerate, QString pid, QString uid, QString signature) const
{
    return call(Call::make("GET", "/sign", DataKind::map)
                    .withQuery(params({{"optType", optType}, {"channel", channel}, {"dimensions", dimensions}, {"framerate", framerate}, {"pid", pid}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ScreenShareApiService::getScreenShareParams(QString uid, QString signature) const
{
    return call(Call::make("GET", "/params", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ScreenShareApiService::getScreenShareProStatus(QString uid, QString signature) const
{
    return call(Call::make("GET", "/vipStatus", DataKind::map)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ScreenShareApiService::getScreenSharePurchasePlans(QString uid, QString signature) const
{
    return call(Call::make("GET", "/goods", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ScreenShareApiService::generateScreenSharePurchasePayQrCode(qint64 goodsId, QString payType, QString uid, QString signature) const
{
    return call(Call::make("POST", "/createOrder", DataKind::textMap)
                    .withBody(params({{"goodsId", goodsId}, {"payType", payType}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ScreenShareApiService::updateScreenShareStateToServer(
    QString area, QString channel, QString state, std::optional<QString> framerate, std::optional<QString> dimensions,
    QString uid, QString signature) const
{
    return call(Call::make("POST", "/stateSave", DataKind::boolean)
                    .withBody(params({{"area", area}, {"channel", channel}, {"state", state},
                                      {"framerate", framerate.value_or(QString())},
                                      {"dimensions", dimensions.value_or(QString())}}))
                    .withUser(uid, signature));
}

} // namespace app_api
