#include "app_api/robot_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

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

// Asked on every entry into a voice channel: "nothing plays" is an answer, not news for the user.
QCoro::Task<ApiResponse> RobotService::clientMusicRobotPlaying(QString channel, QString area, QString uid, QString signature) const
{
    return call(Call::make("GET", "/clientMusicRobot/channelPlaying", DataKind::map)
                    .withQuery(params({{"channel", channel}, {"area", area}}))
                    .withUser(uid, signature)
                    .withToast(false));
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

// Sent on every join and leave and when an idle bot closes, whoever asked for the song: a
// refusal ("only the requester may stop it") is expected and stays quiet.
QCoro::Task<ApiResponse> RobotService::clientQuit(QString channel, QString area, QString uid, QString signature) const
{
    return call(Call::make("POST", "/clientMusicRobot/quit", DataKind::map)
                    .withQueryAndBody(params({{"channel", channel}, {"area", area}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

} // namespace app_api
