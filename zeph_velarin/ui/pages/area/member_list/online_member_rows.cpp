#include "ui/pages/area/member_list/online_member_rows.h"

#include "logic/bloc/area_members/area_member_state.h"

#include <QSet>

#include <algorithm>

namespace zeph {

MemberRowItems sortAndInsertMembers(const QList<Member> &members, const QList<AreaRole> &roles)
{
    MemberRowItems result;
    result.items.reserve(members.size() + roles.size() + 2);
    bool onlineHeading = false;
    bool offlineHeading = false;
    QSet<int> levelsWithHeading;
    for (const Member &member : members) {
        if (member.online && !onlineHeading) {
            onlineHeading = true;
            result.items.append(AreaOnlineMemberStatus::online);
            ++result.headings;
        }
        if (!member.online && !offlineHeading) {
            offlineHeading = true;
            result.items.append(AreaOnlineMemberStatus::offline);
            ++result.headings;
        }
        if (member.online && !levelsWithHeading.contains(member.level)) {
            const IdentityType identity = identityFromLevel(member.level);
            if (const auto role = AreaRoleExtensionList::getRole(roles, identity)) {
                result.items.append(*role);
                ++result.headings;
                levelsWithHeading.insert(member.level);
            }
        }
        result.items.append(member);
    }
    return result;
}

OnlineMemberRows::OnlineMemberRows(const QList<Member> &members, int userCount, const QList<AreaRole> &roles,
                                   const QList<int> &pages)
{
    MemberRowItems placed = sortAndInsertMembers(members, roles);
    m_rowCount = std::max(0, userCount) + placed.headings;
    const qint64 first = pages.isEmpty() ? 0 : qint64(std::max(0, pages.first())) * AreaMemberState::kPageSize;
    m_firstIndex = int(std::min<qint64>(first, m_rowCount));
    // Items past the end of the rows are dropped.
    const int room = m_rowCount - m_firstIndex;
    if (placed.items.size() > room) {
        placed.items.resize(room);
    }
    m_items = std::move(placed.items);
}

const MemberRowEntry &OnlineMemberRows::entry(int row) const
{
    static const MemberRowEntry kEmpty;
    const qsizetype at = qsizetype(row) - m_firstIndex;
    if (row < 0 || row >= m_rowCount || at < 0 || at >= m_items.size()) {
        return kEmpty;
    }
    const MemberRowEntry &found = m_items[at];
    if (row == 0 && !std::holds_alternative<AreaOnlineMemberStatus>(found)) {
        return kEmpty;
    }
    return found;
}

QString headingText(const MemberRowEntry &entry, int onlineCount, int offlineCount)
{
    if (const auto *role = std::get_if<AreaRole>(&entry)) {
        return role->name;
    }
    if (const auto *status = std::get_if<AreaOnlineMemberStatus>(&entry)) {
        return *status == AreaOnlineMemberStatus::online ? QStringLiteral("在线(%1)").arg(onlineCount)
                                                         : QStringLiteral("离线(%1)").arg(offlineCount);
    }
    return {};
}

} // namespace zeph
