#pragma once

#include "json_qt/json_qt.h"

#include <QString>

#include <optional>

namespace zeph {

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

} // namespace zeph
