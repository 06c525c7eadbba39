#pragma once

#include "json_qt/json_qt.h"

#include <QString>

#include <optional>

namespace zeph {

/// What the client-side music bot plays.
struct RobotPlayingData {
    QString songName;
    QString singerName;
    QString albumImage;
    bool playing = false;
    qint64 songEndTime = 0; ///< ms since the epoch

    /// Only when "songName", "singerName", "albumImage", "playStatus" and "songEndTime" are texts.
    [[nodiscard]] static std::optional<RobotPlayingData> fromMap(const json_qt::Json &map);
    friend bool operator==(const RobotPlayingData &, const RobotPlayingData &) = default;
};

} // namespace zeph
