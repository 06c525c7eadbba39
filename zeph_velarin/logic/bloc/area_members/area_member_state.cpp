#include "logic/bloc/area_members/area_member_state.h"

#include "data/models/identity_type.h"

#include <cmath>
#include <limits>

namespace zeph {

QStringList AreaMemberState::getMemberWithoutDomain() const
{
    QStringList ids;
    for (const Member &member : members) {
        if (member.level != area_levels::owner) {
            ids.append(member.person);
        }
    }
    return ids;
}

QList<int> memberPagesForOffset(double offset, double rowHeight)
{
    if (!std::isfinite(offset) || rowHeight <= 0) {
        return {0};
    }
    // Far beyond any list: clamped before the conversion so it cannot overflow.
    const double rows = std::min(std::ceil(offset / rowHeight), double(std::numeric_limits<int>::max() / 2));
    const int row = int(rows);
    const int page = row / AreaMemberState::kPageSize;
    QList<int> pages;
    const bool nearTop = row < page * AreaMemberState::kPageSize + 10;
    for (int p : nearTop ? QList<int>{page} : QList<int>{page, page + 1}) {
        if (p >= 0) {
            pages.append(p);
        }
    }
    return pages;
}

} // namespace zeph
