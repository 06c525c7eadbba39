#include "app_api/general_services.h"

#include "logging/logger.h"

#include <QStringList>

#include <stdexcept>

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> RTCServiceAudio::getUserSig(QString uid, QString signature, std::optional<QString> signUid,
                                                   QString channelId) const
{
    Json query = Json::object();
    if (signUid) {
        query["signUid"] = *signUid;
    }
    if (!channelId.isEmpty()) {
        query["channel"] = channelId;
    }
    return call(Call::make("GET", "/trtc/v1/userSign", DataKind::map).withQuery(std::move(query)).withUser(uid, signature));
}

QCoro::Task<ApiResponse> RTCServiceReport::publicChatReport(QString channel, QString messageId, QString reportTitle, QString reportDescription, QString uid, QString signature) const
{
    return call(Call::make("POST", "/gimAction/v1/report", DataKind::any)
                    .withBody(params({{"channel", channel}, {"messageId", messageId}, {"reportTitle", reportTitle}, {"reportDescription", reportDescription}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> RTCServiceReport::privateChatReport(QString channel, QString messageId, QString reportTitle, QString reportDescription, QString uid, QString signature) const
{
    return call(Call::make("POST", "/imAction/v1/report", DataKind::any)
                    .withBody(params({{"channel", channel}, {"messageId", messageId}, {"reportTitle", reportTitle}, {"reportDescription", reportDescription}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> RobotService::info(QString type, QString uid, QString signature) const
{
    return call(Call::make("GET", "/info", DataKind::map)
                    .withQuery(params({{"type", type}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> RobotService::interactions(QString type, QString channel, QString area, Json data, QString uid, QString signature) const
{
    return call(Call::make("POST", "/interactions", DataKind::any)
                    .withBody(params({{"type", type}, {"channel", channel}, {"area", area}, {"data", data}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> RobotService::clientPrepare(QString channel, QString area, QString songName, QString artist, QString channelVender, QString uid, QString signature) const
{
    return call(Call::make("POST", "/clientMusicRobot/prepare", DataKind::map)
                    .withBody(params({{"channel", channel}, {"area", area}, {"songName", songName}, {"artist", artist}, {"channelVender", channelVender}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> RobotService::clientMusicRobotPlaying(QString channel, QString area, QString uid, QString signature) const
{
    return call(Call::make("GET", "/clientMusicRobot/channelPlaying", DataKind::map)
                    .withQuery(params({{"channel", channel}, {"area", area}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> RobotService::clientPlay(QString channel, QString area, QString uid, QString signature) const
{
    return call(Call::make("POST", "/clientMusicRobot/play", DataKind::any)
                    .withBody(params({{"channel", channel}, {"area", area}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> RobotService::clientPause(QString channel, QString area, QString uid, QString signature) const
{
    return call(Call::make("POST", "/clientMusicRobot/pause", DataKind::any)
                    .withBody(params({{"channel", channel}, {"area", area}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> RobotService::clientQuit(QString channel, QString area, QString uid, QString signature) const
{
    return call(Call::make("POST", "/clientMusicRobot/quit", DataKind::map)
                    .withQueryAndBody(params({{"channel", channel}, {"area", area}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ScreenShareApiService::getScreenShareSign(QString optType, QString channel, QString dimensions, QString framerate, QString uid, QString signature) const
{
    return call(Call::make("GET", "/sign", DataKind::map)
                    .withQuery(params({{"optType", optType}, {"channel", channel}, {"dimensions", dimensions}, {"framerate", framerate}, {"pid", "pid"}}))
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

QCoro::Task<ApiResponse> MemberPriceService::list(QString uid, QString signature) const
{
    return call(Call::make("GET", "/order/v1/vipList", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> MemberOrderService::generate(QString paymentType, qint64 vipId, QString uid, QString signature) const
{
    return call(Call::make("POST", "/order/v1/create", DataKind::map)
                    .withBody(params({{"paymentType", paymentType}, {"vipId", vipId}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> GeneralService::settings() const
{
    return call(Call::make("GET", "/settings", DataKind::map));
}

QCoro::Task<ApiResponse> GeneralService::speech() const
{
    return call(Call::make("GET", "/speech", DataKind::map)
                    .withUser(QString(), QString()));
}

QCoro::Task<ApiResponse> RemoteVersionService::checkLatestAppVersion(QString version, QString versionNumber, QString commitId) const
{
    return call(Call::make("GET", "/software", DataKind::map)
                    .withQuery(params({{"version", version}, {"versionNumber", versionNumber}, {"commitId", commitId}}))
                    .withUser(QString(), QString()));
}

} // namespace app_api
