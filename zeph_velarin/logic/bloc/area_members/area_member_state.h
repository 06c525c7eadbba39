#pragma once

#include "data/models/member.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zeph {

/// The members of the area on screen as the member panel shows them: one window of loaded
/// pages (50 members a page) and the area's counts.
struct AreaMemberState {
    static constexpr int kPageSize = 50;

    QString areaId;
    /// The members of `pages`, in page order and within a page in server order.
    QList<Member> members;
    int userCount = 0;
    /// The pages `members` covers, in request order.
    QList<int> pages{0};
    int offlineCount = 0;
    int onlineCount = 0;

    /// The loaded members other than the area's owner, in list order (who may be given access).
    [[nodiscard]] QStringList getMemberWithoutDomain() const;

    /// Members compare by value, so an unchanged refetch is no new state; the area takes no part.
    friend bool operator==(const AreaMemberState &a, const AreaMemberState &b)
    {
        return a.members == b.members && a.userCount == b.userCount && a.pages == b.pages
            && a.offlineCount == b.offlineCount && a.onlineCount == b.onlineCount;
    }
};

/// The pages to show for a scroll offset: the row at the top (offset / `rowHeight`, rounded up)
/// and the page it lies in, plus the next page once the row is past the page's first ten.
[[nodiscard]] QList<int> memberPagesForOffset(double offset, double rowHeight);

} // namespace zeph
