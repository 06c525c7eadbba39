#pragma once

#include "data/models/area_role.h"
#include "data/models/member.h"

#include <QList>
#include <QString>

#include <variant>

namespace zeph {

/// The two status headings of the member list.
enum class AreaOnlineMemberStatus { online, offline };

/// One row of the member list: not loaded yet, a member, a role heading or a status heading.
using MemberRowEntry = std::variant<std::monostate, Member, AreaRole, AreaOnlineMemberStatus>;

/// The loaded members with their headings, in server order (never reordered): "在线" before the
/// first online member, "离线" before the first offline one, and before an online member of a
/// level not seen yet that level's first role, when the area has one.
struct MemberRowItems {
    QList<MemberRowEntry> items;
    int headings = 0;
};
[[nodiscard]] MemberRowItems sortAndInsertMembers(const QList<Member> &members, const QList<AreaRole> &roles);

/// The rows of the whole list, of which only the loaded window is held: `userCount` + headings
/// rows, the window's items from the first loaded page's first row on, every other row a
/// placeholder. Costs the window, whatever the member count.
class OnlineMemberRows {
public:
    static constexpr int kRowHeight = 46;

    OnlineMemberRows() = default;
    OnlineMemberRows(const QList<Member> &members, int userCount, const QList<AreaRole> &roles, const QList<int> &pages);

    [[nodiscard]] int rowCount() const { return m_rowCount; }
    /// The entry of `row`; row 0 is only ever a status heading or empty.
    [[nodiscard]] const MemberRowEntry &entry(int row) const;
    /// The first row the window fills, and how many it fills.
    [[nodiscard]] int firstIndex() const { return m_firstIndex; }
    [[nodiscard]] int loadedCount() const { return int(m_items.size()); }

private:
    QList<MemberRowEntry> m_items;
    int m_firstIndex = 0;
    int m_rowCount = 0;
};

/// The heading's text: the role's name, or "在线(n)" / "离线(n)".
[[nodiscard]] QString headingText(const MemberRowEntry &entry, int onlineCount, int offlineCount);

} // namespace zeph
