#include "ui/pages/area/member_list/area_online_members.h"
#include "ui/pages/area/member_list/area_online_members_model.h"
#include "ui/pages/area/member_list/online_member_rows.h"

#include "support/async_test.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zeph;

namespace {

const QList<AreaRole> kRoles{{"owner", "区主", 16}, {"admin", "管理员", 4}, {"member", "成员", 2}};

QString describe(const MemberRowEntry &entry)
{
    if (const auto *member = std::get_if<Member>(&entry)) {
        return member->person;
    }
    if (std::holds_alternative<AreaRole>(entry)) {
        return "role:" + std::get<AreaRole>(entry).name;
    }
    if (const auto *status = std::get_if<AreaOnlineMemberStatus>(&entry)) {
        return *status == AreaOnlineMemberStatus::online ? "在线" : "离线";
    }
    return "-";
}

QStringList rowsOf(const OnlineMemberRows &rows, int from = 0, int to = -1)
{
    QStringList out;
    for (int row = from; row < (to < 0 ? rows.rowCount() : to); ++row) {
        out << describe(rows.entry(row));
    }
    return out;
}

TEST(OnlineMemberRows, HeadingsGoBeforeTheFirstOnlineOfEachLevelAndTheStatusGroups)
{
    // Three online members of level 16, 4 and 2 and two offline ones: ten rows.
    const QList<Member> members{{"a", 16, true}, {"b", 4, true}, {"c", 2, true}, {"d", 2, false}, {"e", 4, false}};
    const OnlineMemberRows rows(members, 5, kRoles, {0});
    EXPECT_EQ(rows.rowCount(), 10);
    EXPECT_EQ(rowsOf(rows), QStringList({"在线", "role:区主", "a", "role:管理员", "b", "role:成员", "c", "离线", "d", "e"}));
    EXPECT_EQ(headingText(rows.entry(0), 3, 2), "在线(3)");
    EXPECT_EQ(headingText(rows.entry(7), 3, 2), "离线(2)");

    // A level without a role gets no heading and stands under the one before.
    const QList<Member> noRole{{"a", 16, true}, {"x", 8, true}};
    EXPECT_EQ(rowsOf(OnlineMemberRows(noRole, 2, kRoles, {0})), QStringList({"在线", "role:区主", "a", "x"}));
    // Nothing loaded yet: placeholders, row 0 empty.
    EXPECT_EQ(rowsOf(OnlineMemberRows({}, 3, kRoles, {0})), QStringList({"-", "-", "-"}));
}

TEST(OnlineMemberRows, AWindowOfLaterPagesStartsAtItsFirstRowAndEmptyPagesAtZero)
{
    QList<Member> members;
    for (int i = 0; i < 100; ++i) {
        members.append(Member{QString::number(1000 + i), 2, false});
    }
    const OnlineMemberRows rows(members, 300, kRoles, {2, 3});
    EXPECT_EQ(rows.rowCount(), 301) << "300 members and the offline heading";
    EXPECT_EQ(rows.firstIndex(), 100);
    for (int row : {0, 1, 50, 99, 201, 300}) {
        EXPECT_EQ(describe(rows.entry(row)), "-") << row;
    }
    EXPECT_EQ(describe(rows.entry(100)), "离线");
    EXPECT_EQ(describe(rows.entry(101)), "1000");
    EXPECT_EQ(describe(rows.entry(200)), "1099");
    EXPECT_EQ(describe(rows.entry(-1)), "-");
    EXPECT_EQ(OnlineMemberRows(members, 300, kRoles, {}).firstIndex(), 0);
    // A window past the end of a shrunken list is cut, never read past.
    const OnlineMemberRows shrunk(members, 30, kRoles, {0});
    EXPECT_EQ(shrunk.rowCount(), 31);
    EXPECT_EQ(shrunk.loadedCount(), 31);
}

TEST(AreaOnlineMembersModel, AChangedMemberRepaintsItsRowOnlyAndANewCountRepaintsTheHeading)
{
    AreaOnlineMembersModel model;
    QList<Member> members{{"a", 16, true}, {"b", 4, true}, {"c", 2, false}};
    model.setRows(OnlineMemberRows(members, 3, kRoles, {0}), 2, 1);
    ASSERT_EQ(model.rowCount(), 7);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setRows(OnlineMemberRows(members, 3, kRoles, {0}), 2, 1);
    EXPECT_EQ(changed.count(), 0) << "the same window repaints nothing";

    members[2].person = "z";
    model.setRows(OnlineMemberRows(members, 3, kRoles, {0}), 2, 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 6);
    EXPECT_EQ(changed[0][1].value<QModelIndex>().row(), 6);
    EXPECT_EQ(model.rowOf("z"), 6);
    EXPECT_EQ(model.rowOf("c"), -1);

    changed.clear();
    model.setRows(OnlineMemberRows(members, 3, kRoles, {0}), 2, 5);
    ASSERT_EQ(changed.count(), 2) << "both status headings";
    EXPECT_EQ(model.index(5).data(Qt::DisplayRole).toString(), "离线(5)");
    EXPECT_EQ(reset.count(), 0);

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.setRows(OnlineMemberRows(members, 1000, kRoles, {0}), 2, 998);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(model.rowCount(), 1004);
}

} // namespace
