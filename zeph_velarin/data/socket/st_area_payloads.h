#pragma once

#include "data/socket/socket_package_object.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zeph {

// Area membership, moderation and area-level changes; decoding as for the account events.

/// The signed-in user was removed from the area.
struct StAreaPersonKickOut final : SocketPackageObject {
    QString area;
    ZEPH_SOCKET_RECORD_CODEC(StAreaPersonKickOut)
};

/// The area's permissions changed.
struct StAreaPrivilegeChanged final : SocketPackageObject {
    QString area;
    ZEPH_SOCKET_RECORD_CODEC(StAreaPrivilegeChanged)
};

/// The area was deleted.
struct StAreaDeleted final : SocketPackageObject {
    QString area;
    ZEPH_SOCKET_RECORD_CODEC(StAreaDeleted)
};

/// A channel was deleted.
struct StAreaChannelDeleted final : SocketPackageObject {
    QString area;
    QString channel;
    ZEPH_SOCKET_RECORD_CODEC(StAreaChannelDeleted)
};

/// The signed-in user was removed from a channel.
struct StAreaChannelPersonOut final : SocketPackageObject {
    QString area;
    QString channel;
    ZEPH_SOCKET_RECORD_CODEC(StAreaChannelPersonOut)
};

/// The signed-in user's voice or text ban in an area changed.
struct AreaBanFields {
    QString area;
    std::optional<QString> disableTo; ///< end of the ban, ms since the epoch in decimal

    /// disableTo read as a decimal integer (-1 when it is not one); nothing without disableTo.
    [[nodiscard]] std::optional<qint64> disableEndTime() const;
    /// Whether a disableTo came, number or not.
    [[nodiscard]] bool disabled() const { return disableTo.has_value(); }
    bool operator==(const AreaBanFields &) const = default;
};

struct StAreaPersonVoiceDisabledChanged final : SocketPackageObject, AreaBanFields {
    ZEPH_SOCKET_RECORD_CODEC(StAreaPersonVoiceDisabledChanged)
};

struct StAreaPersonTextDisabledChanged final : SocketPackageObject, AreaBanFields {
    ZEPH_SOCKET_RECORD_CODEC(StAreaPersonTextDisabledChanged)
};

/// The signed-in user was moved between voice channels.
struct StAreaPersonMoved final : SocketPackageObject {
    QString area;
    QString from; ///< the channel left
    QString to;   ///< the channel entered
    ZEPH_SOCKET_RECORD_CODEC(StAreaPersonMoved)
};

/// The roles of some members changed.
struct StAreaPersonPrivilegeChanged final : SocketPackageObject {
    QStringList persons;
    QString area;
    ZEPH_SOCKET_RECORD_CODEC(StAreaPersonPrivilegeChanged)
};

enum class StAreaChannelChangedType {
    publicChannelCopy,
    privateChannelCopy,
    channelDrag,
    channelGroupCreate,
    channelGroupDrag,
    channelGroupDelete,
    channelGroupChange,
    publicChannelCreate,
    privateChannelCreate,
    unknown,
};

/// "StAreaChannelChangedType." and the member's name.
[[nodiscard]] QString toString(StAreaChannelChangedType type);

/// The channel list of an area changed.
struct StAreaChannelsChanged final : SocketPackageObject {
    QString area;
    QString type;

    /// The member whose wire text equals type; `unknown` when none does.
    [[nodiscard]] StAreaChannelChangedType changedType() const;
    ZEPH_SOCKET_RECORD_CODEC(StAreaChannelsChanged)
};

/// An area's base data changed.
struct StAreaInfoChanged final : SocketPackageObject {
    QString area;
    QString owner;
    QString code; ///< the invitation code
    QString name;
    QString avatar;
    ZEPH_SOCKET_RECORD_CODEC(StAreaInfoChanged)
};

} // namespace zeph
