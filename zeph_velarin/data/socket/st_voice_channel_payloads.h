#pragma once

#include "data/socket/socket_package_object.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace zeph {

// Voice channel events; decoding as for the account events.

/// Users joined a voice channel.
struct StAreaPersonEnter final : SocketPackageObject {
    std::optional<QString> area;
    std::optional<QString> channel;
    std::optional<QString> fromArea; ///< where they came from
    std::optional<QString> fromChannel;
    QStringList persons;
    ZEPH_SOCKET_RECORD_CODEC(StAreaPersonEnter)
};

/// Users left a voice channel.
struct StAreaPersonLeave final : SocketPackageObject {
    std::optional<QString> area;
    std::optional<QString> channel;
    QStringList persons;
    ZEPH_SOCKET_RECORD_CODEC(StAreaPersonLeave)
};

/// An interaction sticker sent to a user in a voice channel.
struct StVoiceChannelInteractionSticker final : SocketPackageObject {
    QString receiver;
    QString area;
    QString channel;
    QString sender;
    QStringList stickerIds; ///< read from "interactionStickerIds"
    ZEPH_SOCKET_RECORD_CODEC(StVoiceChannelInteractionSticker)
};

enum class SongState { create, pause, play, unknown };

/// The music bot's song in a voice channel changed.
struct StAreaChannelSongStateChanged final : SocketPackageObject {
    QString channel;
    QString area;
    QString songName;
    QString songStatus;
    QString singerName;
    QString albumImage;
    qint64 songTime = 0;
    QString songEndTime; ///< ms since the epoch in decimal
    QString songId;
    QString playToken;
    QString operatorId; ///< "operator": the user who acted

    [[nodiscard]] SongState songState() const;
    [[nodiscard]] bool isCreated() const { return songState() == SongState::create; }
    [[nodiscard]] bool isPaused() const { return songState() == SongState::pause; }
    [[nodiscard]] bool isResume() const { return songState() == SongState::play; }
    /// Every state but pause, so an unknown status counts as playing.
    [[nodiscard]] bool isPlaying() const { return songState() != SongState::pause; }
    /// The song's end as a local date and time; nothing when songEndTime is not a decimal
    /// integer within the range of a date.
    [[nodiscard]] std::optional<QDateTime> endTime() const;

    ZEPH_SOCKET_RECORD_CODEC(StAreaChannelSongStateChanged)
};

/// A screen share's receive state in a channel.
struct StAreaChannelScreenShareReceivedState final : SocketPackageObject {
    QString area;
    QString channel;
    QString uid;
    QString state;
    QString framerate;
    QString dimensions;
    ZEPH_SOCKET_RECORD_CODEC(StAreaChannelScreenShareReceivedState)
};

} // namespace zeph
