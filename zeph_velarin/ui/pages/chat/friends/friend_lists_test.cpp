// The friends page on its real widgets over the relationships holder and the test service.
#include "ui/pages/chat/friends/friend_lists_tab.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/relationships/social_test_support.h"
#include "select/context_menu_mixin.h"
#include "ui/widgets/access_members/lazy_row_list.h"
#include "ui/widgets/user/nav_data_stream_builder.h"

#include <QTest>

using namespace zeph;
using namespace social_test;
using test_support::waitFor;

namespace {

class FriendListsTest : public SocialOverWebSocketTest {
protected:
    void TearDown() override
    {
        m_tab.reset();
        m_relationships.reset();
        SocialOverWebSocketTest::TearDown();
    }
    /// Friends 10002 and 10004 … 10007 (10004, 10005 and 10006 online); requests from 10003 and 10008.
    FriendListsTab &shown()
    {
        auto &data = m_service.data();
        for (int i = 4; i <= 8; ++i) {
            const std::string uid = std::to_string(10000 + i);
            data["users"][uid] = json_qt::Json{{"uid", uid}, {"name", "用户" + std::to_string(i)}, {"phone", ""},
                                               {"pid", std::to_string(100000 + i)}, {"avatar", ""}, {"banner", ""},
                                               {"introduction", ""}, {"online", i <= 6}};
        }
        data["friends"]["10001"] = json_qt::Json::array({"10002", "10004", "10005", "10006", "10007"});
        data["requests"]["10001"] = json_qt::Json::array({"10003", "10008"});
        m_relationships = std::make_unique<RelationshipsBloc>(SessionContext::application());
        m_relationships->add(RelationshipsInitial{});
        EXPECT_TRUE(waitFor([&] {
            return m_relationships->state().friendsState() == ListStates::loaded
                && m_relationships->state().friendRequestsState() == ListStates::loaded && !m_relationships->isBusy();
        }));
        m_tab = std::make_unique<FriendListsTab>(FriendListDeps{.relationships = m_relationships.get()}, FriendListsTab::Build(), m_sources.views());
        m_tab->resize(240, 600);
        m_tab->show();
        return *m_tab;
    }
    FriendListPage *page(FriendListSelected tab) { return qobject_cast<FriendListPage *>(m_tab->page(tab)); }

    std::unique_ptr<RelationshipsBloc> m_relationships;
    user_widgets_test::FakeViewSources m_sources;
    std::unique_ptr<FriendListsTab> m_tab;
};

TEST_F(FriendListsTest, CountersShowOnTheSelectedHeaderAndTheRequestDotElsewhere)
{
    FriendListsTab &tab = shown();
    const int online = int(m_relationships->state().onlineFriends().size());
    ASSERT_EQ(m_relationships->state().friends().size(), 5);
    const struct {
        FriendListSelected selected;
        QStringList texts; // 在线, 全部, 请求, 黑名单
        bool requestDot;
    } cases[] = {
        {FriendListSelected::online, {QStringLiteral("在线(%1)").arg(online), "全部", "请求", "黑名单"}, true},
        {FriendListSelected::all, {"在线", "全部(5)", "请求", "黑名单"}, true},
        {FriendListSelected::request, {"在线", "全部", "请求(2)", "黑名单"}, false},
        {FriendListSelected::blacklist, {"在线", "全部", "请求", "黑名单"}, true}, // a counter of 0 stays bare
    };
    for (const auto &c : cases) {
        tab.moveToPage(c.selected);
        QStringList texts;
        for (auto header : {FriendListSelected::online, FriendListSelected::all, FriendListSelected::request, FriendListSelected::blacklist}) {
            texts.append(tab.header(header)->shownText());
        }
        EXPECT_EQ(texts, c.texts) << int(c.selected);
        EXPECT_EQ(tab.header(FriendListSelected::request)->dotShown(), c.requestDot) << int(c.selected);
    }
    EXPECT_EQ(online, 3);
}

TEST_F(FriendListsTest, AHeaderClickReloadsItsListEvenWhenSelected)
{
    FriendListsTab &tab = shown();
    const qsizetype before = pathsUnder(QStringLiteral("/client/v1/list/v1/friendship")).size();
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(tab.header(FriendListSelected::all), Qt::LeftButton);
    }
    ASSERT_TRUE(waitFor([&] { return pathsUnder(QStringLiteral("/client/v1/list/v1/friendship")).size() == before + 2; }));
    EXPECT_EQ(tab.selected(), FriendListSelected::all);
}

TEST_F(FriendListsTest, AcceptingAndDecliningAnswerTheRequests)
{
    FriendListsTab &tab = shown();
    tab.moveToPage(FriendListSelected::request);
    FriendListPage *requests = page(FriendListSelected::request);
    ASSERT_NE(requests, nullptr);
    ASSERT_EQ(requests->shownUsers().size(), 2);
    const std::pair<const char *, bool> answers[] = {{"10003", true}, {"10008", false}};
    for (const auto &[uid, agree] : answers) {
        // The row of the first request left is the first one built.
        auto *row = requests->list()->rows()->rowAt(0);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(requests->shownUsers().first()->uid, QString::fromLatin1(uid));
        RowIconButton *button = nullptr;
        for (auto *found : row->findChildren<RowIconButton *>()) {
            if (found->accessibleName() == (agree ? QStringLiteral("同意") : QStringLiteral("拒绝"))) {
                button = found;
            }
        }
        ASSERT_NE(button, nullptr) << uid;
        button->click();
        ASSERT_TRUE(waitFor([&] {
            return std::none_of(requests->shownUsers().cbegin(), requests->shownUsers().cend(),
                                [&](const UserPtr &u) { return u->uid == QString::fromLatin1(uid); })
                && !m_relationships->isBusy();
        })) << uid;
        EXPECT_EQ(m_relationships->state().isInFriends(QString::fromLatin1(uid)), agree) << uid;
    }
    EXPECT_EQ(requests->list()->emptyCaption(), QStringLiteral("无好友请求"));
}

TEST_F(FriendListsTest, TheCountLineStartsAtAHundredFriendsAndHidesWhileSearching)
{
    const auto line = [](int friends, const QString &keyword) {
        QList<UserPtr> list;
        for (int i = 0; i < friends; ++i) {
            auto user = std::make_shared<User>();
            user->uid = QString::number(20000 + i);
            list.append(user);
        }
        return FriendListPage::countLineFor(RelationshipsState()
                                                .updateList(list, RelationshipsListType::friends)
                                                .updateSearch(keyword, RelationshipsListType::friends));
    };
    EXPECT_EQ(line(99, {}), QString());
    EXPECT_EQ(line(100, {}), QStringLiteral("总计100个朋友"));
    EXPECT_EQ(line(100, QStringLiteral("a")), QString());
}

TEST_F(FriendListsTest, AFriendsMenuAndASearchWithoutMatch)
{
    FriendListsTab &tab = shown();
    tab.moveToPage(FriendListSelected::all);
    FriendListPage *all = page(FriendListSelected::all);
    ASSERT_NE(all, nullptr);
    all->openMenu(QStringLiteral("10002"), QPointF(10, 10));
    QStringList names;
    for (const auto &entry : all->menu()->allActions()) {
        names.append(entry.name.isEmpty() ? QStringLiteral("—") : entry.name);
    }
    EXPECT_EQ(names, (QStringList{"个人资料", "私信", "—", "邀请至域", "删除好友", "加入黑名单"}));
    all->menu()->dismissMenu();

    m_relationships->add(RelationshipsSearchSubmit{RelationshipsListType::friends, QStringLiteral("nobody")});
    ASSERT_TRUE(waitFor([&] { return all->list()->emptyCaption() == UserList::kNoMatch; }));
    m_relationships->add(RelationshipsSearchSubmit{RelationshipsListType::friends, QString()});
    ASSERT_TRUE(waitFor([&] { return all->list()->emptyCaption().isEmpty() && all->shownUsers().size() == 5; }));
}

} // namespace
