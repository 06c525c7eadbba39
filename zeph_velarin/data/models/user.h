#pragma once

#include "data/models/robot_type.h"
#include "json_qt/json_qt.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace zeph {

enum class UserTypes { person, service, unknown };
enum class UserRoles { normal, vip, unknown };
enum class UserAccountStatus { enabled, disabled, deleted, unknown };
enum class UserBadgeType { staff, unknown };

[[nodiscard]] QString toString(UserTypes value);
[[nodiscard]] QString toString(UserRoles value);
[[nodiscard]] QString toString(UserAccountStatus value);
[[nodiscard]] QString toString(UserBadgeType value);

[[nodiscard]] UserTypes userType(const json_qt::Json &map);        ///< from "personType"
[[nodiscard]] UserRoles userRole(const json_qt::Json &map);        ///< from "personRole"
[[nodiscard]] UserAccountStatus userState(const json_qt::Json &map); ///< from "status"

namespace UserBadgeTypeExt {
[[nodiscard]] QString value(UserBadgeType type);                 ///< "STAFF", "" for unknown
[[nodiscard]] UserBadgeType fromString(const QString &text);
} // namespace UserBadgeTypeExt

struct UserPlayingState {
    QString playingState;

    /// Holds "playingState" when it is a text, else absent.
    [[nodiscard]] static std::optional<UserPlayingState> fromMap(const json_qt::Json &map);
    /// "playingTime" seconds as milliseconds; 0 when absent or not an int.
    [[nodiscard]] static qint64 playingTimeParse(const json_qt::Json &map);
    friend bool operator==(const UserPlayingState &, const UserPlayingState &) = default;
};

struct UserBadge {
    UserBadgeType type = UserBadgeType::unknown;
    QString imageUrl;
    QString name;

    /// Absent for a non-map or for a badge whose texts have the wrong type.
    [[nodiscard]] static std::optional<UserBadge> fromMap(const json_qt::Json &element);
    [[nodiscard]] static QList<UserBadge> listFromMap(const json_qt::Json &map);
    friend bool operator==(const UserBadge &, const UserBadge &) = default;
};

/// A person's profile. Held by shared pointer where identity matters (caches, streams).
struct User {
    QString name;
    QString avatar;
    std::optional<bool> online;
    QString uid;
    UserTypes type = UserTypes::unknown;
    UserRoles role = UserRoles::unknown;
    QList<UserBadge> badges;
    UserAccountStatus status = UserAccountStatus::unknown;
    std::optional<UserPlayingState> playingState;
    std::optional<bool> mute;
    qint64 loginTime = 0;

    virtual ~User() = default;
    User() = default;
    User(const User &) = default;
    User &operator=(const User &) = default;

    [[nodiscard]] bool isVip() const { return role == UserRoles::vip || type == UserTypes::service; }
    [[nodiscard]] QString lowerCaseName() const { return name.toLower(); }
    /// Always a plain `User`, also for a detail or a bot; an absent state keeps the old one.
    [[nodiscard]] User copyWith(std::optional<UserPlayingState> newPlayingState = std::nullopt) const;
    [[nodiscard]] json_qt::Json toMap() const;
    [[nodiscard]] QString toJson() const;
};

struct UserDetail : User {
    QString pid = QStringLiteral("no pid");
    QString phone;
    QString banner;
    QString introduction;
    std::optional<QString> ipAddress;
    QString wxUnionId;
    QString wxNickname;
    bool displayPlayingState = false;
    qint64 playingTime = 0;
    QString playingGameImage;
};

struct RobotUser : User {
    RobotType botType = RobotType::unknown;

    /// "MUSIC_ROBOT", "CHAT_ROBOT", "CLIENT_MUSIC_ROBOT"; anything else (lottery too) is unknown.
    [[nodiscard]] static RobotType parseRobotType(const QString &text);
};

/// Decoders of REST maps; nullopt when a required key does not hold its JSON type.
[[nodiscard]] std::optional<User> asUser(const json_qt::Json &map);
[[nodiscard]] std::optional<UserDetail> asUserDetail(const json_qt::Json &map);
[[nodiscard]] std::optional<UserDetail> asSelfDetail(const json_qt::Json &map);
[[nodiscard]] std::optional<RobotUser> asRobotUser(const json_qt::Json &map, RobotType defaultType);

namespace IterableUserExt {
/// Users whose lower-cased name contains the lower-cased query; all of them for an empty query.
[[nodiscard]] QList<std::shared_ptr<const User>> filterByName(const QList<std::shared_ptr<const User>> &users,
                                                              const QString &query);
} // namespace IterableUserExt

} // namespace zeph
