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

/// Answer of the song preparation request.
struct ClientMusicBotPrepareData {
    QString songName;
    QString singerName;
    qint64 songTime = 0;
    QString songId;
    QString playToken;

    /// nullopt unless the texts are texts and "songTime" an int.
    [[nodiscard]] static std::optional<ClientMusicBotPrepareData> fromJson(const json_qt::Json &map);
    [[nodiscard]] json_qt::Json toJson() const;
    /// `songId` as a decimal integer, 0 when it is not one.
    [[nodiscard]] qint64 songIdIntValue() const;
    friend bool operator==(const ClientMusicBotPrepareData &, const ClientMusicBotPrepareData &) = default;
};

/// One slow-mode choice of the channel settings.
struct GapTextSelector {
    QString id;
    qint64 seconds = 0;
    QString label;
    [[nodiscard]] static GapTextSelector fromJson(const json_qt::Json &map);
    friend bool operator==(const GapTextSelector &, const GapTextSelector &) = default;
};

/// One area template offered when creating an area.
struct ModelType {
    QString id;
    QString name;
    QString desc;
    [[nodiscard]] static ModelType fromJson(const json_qt::Json &map);
    friend bool operator==(const ModelType &, const ModelType &) = default;
};

} // namespace zeph
