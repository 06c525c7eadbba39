#include "ui/pages/area/member_list/area_online_members.h"
#include "ui/pages/area/member_list/area_online_members_model.h"
#include "ui/pages/area/member_list/online_member_rows.h"

#include "data/data/provider_test_support.h"
#include "fake_service/routes_area_members.h"
#include "data/sdk/repository/im_repository.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_member_search/area_member_search_bloc.h"
#include "logic/bloc/area_members/area_members_bloc.h"
#include "data/data/account/settings_provider.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/inputs/input_field.h"
#include "uikit/inputs/single_line_search_bar.h"
#include "ui/pages/area/member_list/area_member_list.h"
#include "ui/pages/area/member_list/area_online_search_bar.h"
#include "ui/pages/area/member_list/all_area_member_list.h"
#include "ui/pages/area/member_list/search_area_member_list.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include <QListView>
#include <QScrollBar>
#include <QTest>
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

TEST(AreaOnlineMembers, ALeftClickOpensTheCardAndARightClickTheMenuOfTheMemberUnderThePointer)
{
    QStringList opened;
    OnlineMemberActions actions;
    actions.openCard = [&](QPointF, const Member &member) { opened << "card:" + member.person; };
    // The menu gets the member as the list's own source knows them.
    actions.openMenu = [&](QPoint, const Member &member, const User &user) {
        opened << "menu:" + member.person + "/" + QString::number(member.level) + "/" + user.uid + "/" + user.name;
    };
    user_widgets_test::FakeUserSource users;
    user_widgets_test::FakeImageSource images;
    users.put(user_widgets_test::person(QStringLiteral("b"), QStringLiteral("乙")));
    const QList<Member> members{{"a", 16, true}, {"b", 4, false}};
    AreaOnlineMembers list(OnlineMembersInput{members, 2, kRoles, {0}, 1, 1}, {}, actions, nullptr, users, images);
    list.resize(240, 400);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QWidget *viewport = list.listView()->viewport();
    // Rows: 在线, 区主, a, 离线, b.
    const int rowB = 4 * OnlineMemberRows::kRowHeight + 23;
    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(120, rowB));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(120, 2 * OnlineMemberRows::kRowHeight + 23));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(120, 23)); // a heading does nothing
    EXPECT_EQ(opened, QStringList({"menu:b/4/b/乙", "card:a"}));
}

// ---- the panel over the test service, driven by real input ----

namespace {

using namespace provider_test;
using test_support::processEventsFor;
using test_support::waitFor;

class MemberPanelTest : public ProviderTest {
protected:
    MemberPanelTest()
        : ProviderTest(ProviderTestOptions{.timeScale = 0.05})
    {
    }

    QStringList requests(const QString &path, const char *key = "offset") const
    {
        QStringList found;
        for (const RecordedRequest &request : requestsTo(path)) {
            found << request.query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
        }
        return found;
    }

    AreaBloc m_area{SessionContext::application(), QStringLiteral("20001"), 1};
    AreaMembersBloc m_members{QStringLiteral("20001"), ImRepository::instance(), AreaMemberDataProvider::instance(),
                              AreaMembersBloc::Polling{}};
    AreaMemberSearchBloc m_search{QStringLiteral("20001"), AreaMemberDataProvider::instance()};
};

TEST_F(MemberPanelTest, TheListAsksForTheTopPageOnceBuiltAndForTheNextOnePastItsTenthRow)
{
    fake_service::addGeneratedMembers(m_service, 200);
    AreaMemberList panel(m_members, m_search, m_area, {});
    panel.resize(240, 600);
    panel.show();
    ASSERT_TRUE(waitFor([&] { return m_members.state().userCount == 204 && !m_members.isBusy(); }));
    EXPECT_EQ(requests("/area/v2/members"), QStringList({"0-49"}));
    AreaOnlineMembers *list = panel.allList()->list();
    EXPECT_EQ(list->model()->rowCount(), 204 + 2) << "members and the two status headings (no roles loaded here)";
    // The list lays its rows out on a later turn of the loop (many turns later on a slow,
    // sanitized run): a scroll before that is clamped to 0 and asks for nothing.
    auto *view = list->findChild<QListView *>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitFor([&] { return view->verticalScrollBar()->maximum() >= 2760; }));
    // A drag to rows 10 and 60: each gesture asks once, 500 ms (shortened) after it stops.
    list->scrollTo(460);
    list->scrollTo(470);
    ASSERT_TRUE(waitFor([&] { return requests("/area/v2/members").size() == 2 && !m_members.isBusy(); }));
    EXPECT_EQ(requests("/area/v2/members").last(), "0-49,50-99");
    list->scrollTo(2760);
    ASSERT_TRUE(waitFor([&] { return m_members.state().pages == QList<int>({1, 2}); }));
    EXPECT_EQ(requests("/area/v2/members").size(), 3);
    EXPECT_EQ(list->verticalScrollOffset(), 2760) << "new pages keep the position";
}

TEST_F(MemberPanelTest, FourQuickCharactersInTheFieldGiveOneSearchAndAnEmptyFieldClosesOnLeaving)
{
    AreaMemberList panel(m_members, m_search, m_area, {});
    panel.resize(240, 600);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    ASSERT_NE(panel.searchIcon(), nullptr);
    QTest::mouseClick(panel.searchIcon(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return panel.header()->bar() != nullptr; }));
    EXPECT_FALSE(panel.searchIcon()->isVisible());
    ui::InputField *field = panel.header()->bar()->field()->field();
    field->setFocus();
    // Four characters as key presses (keyClicks takes ASCII only), the last one taken back.
    for (const QChar c : QStringLiteral("路人乙x")) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(m_search.state().searchText, "路人乙");
    ASSERT_TRUE(waitFor([&] { return !m_search.state().memberList.isEmpty() && !m_search.state().isPending; }));
    EXPECT_EQ(requests("/area/v2/searchMembers", "memberName"), QStringList({"路人乙"}));
    ASSERT_TRUE(waitFor([&] { return panel.showsSearchResults() && panel.searchList()->list() != nullptr; }));
    // The fresh list reports what it shows after a delay; waiting it out shows that report asks
    // for no second search.
    processEventsFor(timing::scaled(AreaOnlineMembers::kScrollReportDelay) * 2);
    EXPECT_EQ(requests("/area/v2/searchMembers", "memberName").size(), 1) << "one request per keyword";

    // Cleared, the full list comes back; leaving the empty field closes it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    ASSERT_TRUE(waitFor([&] { return !panel.showsSearchResults(); }));
    field->clearFocus();
    ASSERT_TRUE(waitFor([&] { return !m_search.state().searchBarActive && panel.header()->bar() == nullptr; }));
    EXPECT_TRUE(panel.searchIcon()->isVisible());
}

} // namespace
