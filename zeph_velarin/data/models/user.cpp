#include "data/models/user.h"

#include "data/models/enum_text.h"
#include "data/models/json_fields.h"
#include "data/models/member.h"
#include "data/models/vip_role.h"

namespace zeph {
namespace {

constexpr std::array<EnumText<RobotType>, 5> kRobotTypes{{
    {RobotType::chat, "chat", "CHAT_ROBOT"},
    {RobotType::music, "music", "MUSIC_ROBOT"},
    {RobotType::clientMusic, "clientMusic", "CLIENT_MUSIC_ROBOT"},
    {RobotType::lottery, "lottery", "LOTTERY_ROBOT"},
    {RobotType::unknown, "unknown", ""},
}};
constexpr std::array<EnumText<UserTypes>, 3> kUserTypes{{
    {UserTypes::person, "person", "PERSON"},
    {UserTypes::service, "service", "SERVICE"},
    {UserTypes::unknown, "unknown", ""},
}};
constexpr std::array<EnumText<UserRoles>, 3> kUserRoles{{
    {UserRoles::normal, "normal", "NORMAL"},
    {UserRoles::vip, "vip", "VIP"},
    {UserRoles::unknown, "unknown", ""},
}};
constexpr std::array<EnumText<UserAccountStatus>, 4> kUserStatus{{
    {UserAccountStatus::enabled, "enabled", "ENABLED"},
    {UserAccountStatus::disabled, "disabled", "DISABLED"},
    {UserAccountStatus::deleted, "deleted", "DELETED"},
    {UserAccountStatus::unknown, "unknown", ""},
}};
constexpr std::array<EnumText<UserBadgeType>, 2> kBadgeTypes{{
    {UserBadgeType::staff, "staff", "STAFF"},
    {UserBadgeType::unknown, "unknown", ""},
}};

// Fills the shared `User` keys; nullopt when a required text is missing or mistyped.
bool readUser(const json_qt::Json &map, User &user)
{
    const auto name = json_fields::text(map, "name");
    const auto avatar = json_fields::text(map, "avatar");
    const auto uid = json_fields::text(map, "uid");
    if (!name || !avatar || !uid)
        return false;
    user.name = *name;
    user.avatar = *avatar;
    user.uid = *uid;
    user.online = json_fields::boolean(map, "online");
    user.mute = json_fields::boolean(map, "mute");
    user.type = userType(map);
    user.role = userRole(map);
    user.status = userState(map);
    user.badges = UserBadge::listFromMap(map);
    user.playingState = UserPlayingState::fromMap(map);
    user.loginTime = json_fields::integer(map, "loginTime").value_or(0);
    return true;
}

std::optional<UserDetail> readDetail(const json_qt::Json &map)
{
    UserDetail detail;
    if (!readUser(map, detail))
        return std::nullopt;
    detail.loginTime = 0;
    detail.pid = json_fields::text(map, "pid").value_or(QStringLiteral("no pid"));
    detail.banner = json_fields::text(map, "banner").value_or(QString());
    detail.phone = json_fields::text(map, "phone").value_or(QString());
    detail.introduction = json_fields::text(map, "introduction").value_or(QString());
    detail.wxUnionId = json_fields::text(map, "wxUnionId").value_or(QString());
    detail.wxNickname = json_fields::text(map, "wxNickname").value_or(QString());
    detail.ipAddress = json_fields::text(map, "ipAddress");
    return detail;
}

} // namespace

QString toString(RobotType type) { return enumToString("RobotType", kRobotTypes, type); }
QString robotTypeWire(RobotType type) { return enumToWire(kRobotTypes, type); }
QString toString(UserTypes value) { return enumToString("UserTypes", kUserTypes, value); }
QString toString(UserRoles value) { return enumToString("UserRoles", kUserRoles, value); }
QString toString(UserAccountStatus value) { return enumToString("UserAccountStatus", kUserStatus, value); }
QString toString(UserBadgeType value) { return enumToString("UserBadgeType", kBadgeTypes, value); }

std::optional<RobotType> RobotTypeExt::asBotType(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    return enumFromWire(kRobotTypes, *text, RobotType::unknown);
}

UserTypes userType(const json_qt::Json &map)
{
    return enumFromWire(kUserTypes, json_qt::textOr(map, "personType"), UserTypes::unknown);
}
UserRoles userRole(const json_qt::Json &map)
{
    return enumFromWire(kUserRoles, json_qt::textOr(map, "personRole"), UserRoles::unknown);
}
UserAccountStatus userState(const json_qt::Json &map)
{
    return enumFromWire(kUserStatus, json_qt::textOr(map, "status"), UserAccountStatus::unknown);
}

QString UserBadgeTypeExt::value(UserBadgeType type) { return enumToWire(kBadgeTypes, type); }
UserBadgeType UserBadgeTypeExt::fromString(const QString &text)
{
    return enumFromWire(kBadgeTypes, text, UserBadgeType::unknown);
}

std::optional<UserPlayingState> UserPlayingState::fromMap(const json_qt::Json &map)
{
    const auto state = json_fields::text(map, "playingState");
    if (!state)
        return std::nullopt;
    return UserPlayingState{*state};
}

qint64 UserPlayingState::playingTimeParse(const json_qt::Json &map)
{
    return json_fields::integer(map, "playingTime").value_or(0) * 1000;
}

std::optional<UserBadge> UserBadge::fromMap(const json_qt::Json &element)
{
    if (!element.is_object())
        return std::nullopt;
    const auto type = json_fields::text(element, "type");
    if (!type)
        return UserBadge{};
    const auto imageUrl = json_fields::text(element, "imageUrl");
    const auto name = json_fields::text(element, "badgeName");
    // A badge with mistyped texts cannot be shown; drop it rather than fail the whole user.
    if (!imageUrl || !name)
        return std::nullopt;
    return UserBadge{UserBadgeTypeExt::fromString(*type), *imageUrl, *name};
}

QList<UserBadge> UserBadge::listFromMap(const json_qt::Json &map)
{
    QList<UserBadge> badges;
    for (const auto &element : json_qt::arrayOr(map, "badges")) {
        if (auto badge = fromMap(element))
            badges.append(*badge);
    }
    return badges;
}

User User::copyWith(std::optional<UserPlayingState> newPlayingState) const
{
    User copy;
    copy.name = name;
    copy.avatar = avatar;
    copy.online = online;
    copy.uid = uid;
    copy.type = type;
    copy.role = role;
    copy.badges = badges;
    copy.status = status;
    copy.playingState = newPlayingState ? newPlayingState : playingState;
    copy.mute = mute;
    copy.loginTime = loginTime;
    return copy;
}

json_qt::Json User::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["name"] = name;
    map["avatar"] = avatar;
    if (online)
        map["online"] = *online;
    map["uid"] = uid;
    if (mute)
        map["mute"] = *mute;
    return map;
}

QString User::toJson() const { return json_qt::dump(toMap()); }

RobotType RobotUser::parseRobotType(const QString &text)
{
    if (text == QLatin1String("MUSIC_ROBOT"))
        return RobotType::music;
    if (text == QLatin1String("CHAT_ROBOT"))
        return RobotType::chat;
    if (text == QLatin1String("CLIENT_MUSIC_ROBOT"))
        return RobotType::clientMusic;
    return RobotType::unknown;
}

std::optional<User> asUser(const json_qt::Json &map)
{
    User user;
    if (!readUser(map, user))
        return std::nullopt;
    return user;
}

std::optional<UserDetail> asUserDetail(const json_qt::Json &map)
{
    auto detail = readDetail(map);
    if (!detail)
        return std::nullopt;
    const auto image = json_fields::text(map, "playingGameImage");
    if (!image)
        return std::nullopt;
    detail->displayPlayingState = json_fields::boolean(map, "displayPlayingState").value_or(true);
    detail->playingTime = UserPlayingState::playingTimeParse(map);
    detail->playingGameImage = *image;
    return detail;
}

std::optional<UserDetail> asSelfDetail(const json_qt::Json &map)
{
    auto detail = readDetail(map);
    if (!detail)
        return std::nullopt;
    detail->displayPlayingState = json_fields::boolean(map, "displayPlayingState").value_or(false);
    detail->playingTime = 0;
    detail->playingGameImage.clear();
    detail->playingState.reset();
    return detail;
}

std::optional<RobotUser> asRobotUser(const json_qt::Json &map, RobotType defaultType)
{
    const auto name = json_fields::text(map, "name");
    const auto avatar = json_fields::text(map, "avatar");
    const auto id = json_fields::text(map, "id");
    if (!name || !avatar || !id)
        return std::nullopt;
    RobotUser robot;
    robot.name = *name;
    robot.avatar = *avatar;
    robot.uid = *id;
    robot.role = UserRoles::vip;
    const auto botType = json_fields::text(map, "botType");
    robot.botType = botType ? RobotUser::parseRobotType(*botType) : defaultType;
    return robot;
}

QList<std::shared_ptr<const User>> IterableUserExt::filterByName(const QList<std::shared_ptr<const User>> &users,
                                                                 const QString &query)
{
    if (query.isEmpty())
        return users;
    const QString needle = query.toLower();
    QList<std::shared_ptr<const User>> kept;
    for (const auto &user : users) {
        if (user && user->lowerCaseName().contains(needle))
            kept.append(user);
    }
    return kept;
}

std::optional<QList<Member>> MembersList::membersListFromJson(const json_qt::Json &list)
{
    QList<Member> members;
    if (!list.is_array())
        return members;
    for (const auto &element : list) {
        const auto person = json_fields::text(element, "person");
        if (!person)
            return std::nullopt;
        members.append(Member{*person, int(json_fields::integer(element, "level").value_or(2)),
                              json_fields::boolean(element, "online").value_or(false)});
    }
    return members;
}

QString yuanText(qint64 fen)
{
    const bool negative = fen < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(fen) : quint64(fen);
    const quint64 whole = magnitude / 100;
    const quint64 cents = magnitude % 100;
    QString fraction = cents % 10 == 0 ? QString::number(cents / 10) : QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
    return (negative ? QStringLiteral("-") : QString()) + QString::number(whole) + QLatin1Char('.') + fraction;
}

std::optional<VipRole> VipRole::fromJson(const json_qt::Json &map)
{
    const auto name = json_fields::text(map, "name");
    const auto price = json_fields::integer(map, "price");
    const auto content = json_fields::text(map, "content");
    if (!name || !price || !content)
        return std::nullopt;
    VipRole role;
    role.id = json_fields::anyAsText(map, "id");
    role.name = *name;
    role.price = *price;
    role.content = *content;
    role.originalPrice = json_fields::integer(map, "originalPrice");
    role.discount = json_fields::text(map, "discount");
    return role;
}

std::optional<QList<VipRole>> VipRole::fromData(const json_qt::Json &list)
{
    QList<VipRole> roles;
    if (!list.is_array())
        return roles;
    for (const auto &element : list) {
        auto role = fromJson(element);
        if (!role)
            return std::nullopt;
        roles.append(*role);
    }
    return roles;
}

QString VipRole::personRolePriceStr() const { return yuanText(price); }

QString VipRole::personRoleOriginalPriceStr() const
{
    return originalPrice ? yuanText(*originalPrice) : QString();
}

} // namespace zeph
