#include "logic/bloc/user/user_state.h"

#include <QDateTime>

#include <algorithm>

namespace zeph {

bool UserState::isVip() const
{
    return isVipAt(QDateTime::currentMSecsSinceEpoch());
}

User UserState::user() const
{
    User user;
    user.name = name;
    user.avatar = avatar;
    user.uid = uid;
    user.type = userType;
    user.role = userRole;
    user.badges = userBadges;
    user.online = !stealth;
    if (displayPlayingState) {
        user.playingState = UserPlayingState{tagSelectItemCname};
    }
    user.loginTime = 0;
    return user;
}

GameItem UserState::tagSelectItemSelected() const
{
    GameItem item;
    item.playingState = tagSelectItemCname;
    item.id = tagSelectItemId;
    item.exe = tagSelectItemExe;
    item.isCustom = tagSelectItemIsCustom;
    item.icon = tagSelectItemIcon;
    item.isAutoMatch = false;
    return item;
}

QList<GameItem> UserState::getAllTagSelectItem() const
{
    return customTagSelectItems + tagSelectItems;
}

bool UserState::chosenGameGone() const
{
    return !tagSelectItemCname.isEmpty() && !getAllTagSelectItem().contains(tagSelectItemSelected());
}

void UserState::select(const GameItem &item, qint64 time)
{
    tagSelectItemTime = time;
    tagSelectItemExe = item.exe;
    tagSelectItemId = item.id;
    tagSelectItemIcon = item.icon;
    tagSelectItemIsCustom = item.isCustom;
    tagSelectItemCname = item.playingState;
}

bool operator==(const UserState &a, const UserState &b)
{
    // Badges count by their type only; the game lists by their items' own equality.
    const auto badgeTypes = [](const QList<UserBadge> &badges) {
        QList<UserBadgeType> types;
        types.reserve(badges.size());
        std::transform(badges.begin(), badges.end(), std::back_inserter(types), [](const UserBadge &b) { return b.type; });
        return types;
    };
    return a.uid == b.uid && a.isVip() == b.isVip() && a.pid == b.pid && a.name == b.name && a.phone == b.phone
        && a.userType == b.userType && a.stealth == b.stealth && a.passwordSet == b.passwordSet && a.banner == b.banner
        && a.avatar == b.avatar && a.introduction == b.introduction && a.timeStamp == b.timeStamp
        && a.vipEndTime == b.vipEndTime && a.ipAddress == b.ipAddress && a.userRole == b.userRole
        && a.wxUnionId == b.wxUnionId && a.wxNickname == b.wxNickname && a.tagSelectItems == b.tagSelectItems
        && a.customTagSelectItems == b.customTagSelectItems && a.tagSelectItemId == b.tagSelectItemId
        && a.tagSelectItemCname == b.tagSelectItemCname && a.tagSelectItemExe == b.tagSelectItemExe
        && a.tagSelectItemIsCustom == b.tagSelectItemIsCustom && a.tagSelectItemIcon == b.tagSelectItemIcon
        && a.tagSelectItemTime == b.tagSelectItemTime && badgeTypes(a.userBadges) == badgeTypes(b.userBadges);
}

} // namespace zeph
