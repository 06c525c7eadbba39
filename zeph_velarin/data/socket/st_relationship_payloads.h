#pragma once

#include "data/socket/socket_package_object.h"

#include <QString>

namespace zeph {

// Relationship and person events; decoding as for the account events.

/// The other user of a friend request; every field is required.
struct FriendCardFields {
    QString person;
    QString type;
    QString name;
    QString avatar;

    [[nodiscard]] static FriendCardFields fromMap(const json_qt::Json &map);
    [[nodiscard]] json_qt::Json toMap() const;
    bool operator==(const FriendCardFields &) const = default;
};

/// A friend request arrived.
struct StFriendReq final : SocketPackageObject, FriendCardFields {
    [[nodiscard]] static StFriendReq fromJson(const QString &text);
    [[nodiscard]] static StFriendReq fromMap(const json_qt::Json &map);
    [[nodiscard]] json_qt::Json toMap() const override { return FriendCardFields::toMap(); }
    bool operator==(const StFriendReq &) const = default;
};

/// A friend request was accepted.
struct StFriendAcp final : SocketPackageObject, FriendCardFields {
    [[nodiscard]] static StFriendAcp fromJson(const QString &text);
    [[nodiscard]] static StFriendAcp fromMap(const json_qt::Json &map);
    [[nodiscard]] json_qt::Json toMap() const override { return FriendCardFields::toMap(); }
    bool operator==(const StFriendAcp &) const = default;
};

/// A friend was removed.
struct StFriendDel final : SocketPackageObject {
    QString person;

    [[nodiscard]] static StFriendDel fromJson(const QString &text);
    [[nodiscard]] static StFriendDel fromMap(const json_qt::Json &map);
    [[nodiscard]] json_qt::Json toMap() const override;
    bool operator==(const StFriendDel &) const = default;
};

/// A user's profile changed.
struct StPersonInfoChanged final : SocketPackageObject {
    QString person;

    [[nodiscard]] static StPersonInfoChanged fromJson(const QString &text);
    [[nodiscard]] static StPersonInfoChanged fromMap(const json_qt::Json &map);
    [[nodiscard]] json_qt::Json toMap() const override;
    bool operator==(const StPersonInfoChanged &) const = default;
};

/// A user's online state changed.
struct StPersonLoginStateChanged final : SocketPackageObject {
    QString person;
    QString type;

    [[nodiscard]] static StPersonLoginStateChanged fromJson(const QString &text);
    [[nodiscard]] static StPersonLoginStateChanged fromMap(const json_qt::Json &map);
    [[nodiscard]] json_qt::Json toMap() const override;
    bool operator==(const StPersonLoginStateChanged &) const = default;
};

} // namespace zeph
