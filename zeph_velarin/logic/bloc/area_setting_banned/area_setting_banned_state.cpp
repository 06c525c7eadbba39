#include "logic/bloc/area_setting_banned/area_setting_banned_state.h"

#include <algorithm>

namespace zeph {

AreaSettingBannedState AreaSettingBannedState::copyWith(std::optional<QList<User>> list, std::optional<QString> name) const
{
    AreaSettingBannedState next = *this;
    if (list) {
        next.bannedMemberList = std::move(*list);
    }
    if (name) {
        next.bannedSearchName = std::move(*name);
    }
    return next;
}

bool operator==(const AreaSettingBannedState &a, const AreaSettingBannedState &b)
{
    const auto sameUid = [](const User &x, const User &y) { return x.uid == y.uid; };
    return a.bannedSearchName == b.bannedSearchName && a.area == b.area
        && std::equal(a.bannedMemberList.begin(), a.bannedMemberList.end(), b.bannedMemberList.begin(),
                      b.bannedMemberList.end(), sameUid);
}

} // namespace zeph
