#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// A voice channel's robots.
class RobotService final : public ApiBaseRobot {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> info(QString type, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> interactions(QString type, QString channel, QString area, Json data, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> clientPrepare(QString channel, QString area, QString songName, QString artist, QString channelVender, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> clientMusicRobotPlaying(QString channel, QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> clientPlay(QString channel, QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> clientPause(QString channel, QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> clientQuit(QString channel, QString area, QString uid, QString signature) const;
};

} // namespace app_api
