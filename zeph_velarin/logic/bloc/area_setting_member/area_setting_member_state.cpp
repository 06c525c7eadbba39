#include "logic/bloc/area_setting_member/area_setting_member_state.h"

#include <algorithm>

namespace zeph {

AreaSettingMemberState AreaSettingMemberState::withList(QList<Member> list) const
{
    AreaSettingMemberState next = *this;
    next.memberList = std::move(list);
    return next;
}

AreaSettingMemberState AreaSettingMemberState::withFilter(QString name, QStringList roles) const
{
    AreaSettingMemberState next = *this;
    next.name = std::move(name);
    next.roles = std::move(roles);
    return next;
}

bool operator==(const AreaSettingMemberState &a, const AreaSettingMemberState &b)
{
    const auto samePersonAndLevel = [](const Member &x, const Member &y) { return x.person == y.person && x.level == y.level; };
    return std::equal(a.memberList.begin(), a.memberList.end(), b.memberList.begin(), b.memberList.end(), samePersonAndLevel)
        && a.name == b.name && a.roles == b.roles && a.areaId == b.areaId;
}

} // namespace zeph
