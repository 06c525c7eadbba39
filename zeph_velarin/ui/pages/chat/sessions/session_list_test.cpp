// The direct-chat list on its real widgets, over the sessions holder, the stand-in engine and the
// test service; the user cache is an in-memory one the test fills.
#include "ui/pages/chat/sessions/session_list.h"

#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/relationships/social_test_support.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "data/data/account/notification_data_provider.h"
#include "select/context_menu_mixin.h"
#include "uikit/badges/session_badge.h"
#include "ui/pages/chat/sessions/session_empty_result.h"
#include "ui/pages/chat/sessions/session_search_empty_result.h"
#include "ui/widgets/access_members/lazy_row_list.h"
#include "ui/widgets/user/image_label_provider.h"
#include "ui/widgets/user/nav_data_stream_builder.h"
#include "ui/widgets/user/user_widgets_test_support.h"

using namespace zeph;
using namespace social_test;
using user_widgets_test::FakeCardSource;
using user_widgets_test::FakeImageSource;
using user_widgets_test::FakeUserSource;
using test_support::flushPosted;
using test_support::waitFor;
using EngineJson = nlohmann::json;

namespace {

UserPtr person(const QString &uid, const QString &name)
{
    auto user = std::make_shared<User>();
    user->uid = uid;
    user->name = name;
    return user;
}

class SessionListTest : public SocialOverWebSocketTest {
protected:
    void SetUp() override
    {
        SocialOverWebSocketTest::SetUp();
        m_window.resize(260, 600);
    }
    void TearDown() override
    {
        m_list.reset();
        m_relationships.reset();
        m_sessions.reset();
        NotificationDataProvider::instance().setNotificationOptionDefault();
        SocialOverWebSocketTest::TearDown();
    }
    /// 10002 with 100 unread messages, 10003 read, and the chat with oneself.
    static void seedChats()
    {
        EngineJson unread = EngineJson::array({{{"sender", "10002"}, {"content", "read"}, {"key", "r"}, {"minutesAgo", 200}}});
        for (int i = 0; i < 100; ++i) {
            unread.push_back({{"sender", "10002"}, {"content", "n"}, {"minutesAgo", 150 - i}});
        }
        const EngineJson document = {
            {"conversations",
             {{{"channel", "10002"}, {"receiver", "10002"}, {"messages", unread}},
              {{"channel", "10003"}, {"receiver", "10003"}, {"messages", {{{"sender", "10003"}, {"content", "a"}, {"key", "o"}, {"minutesAgo", 300}}}}},
              {{"channel", "10001"}, {"receiver", "10001"}, {"messages", {{{"sender", "10001"}, {"content", "me"}, {"key", "s"}, {"minutesAgo", 400}}}}}}},
            {"readMarks", {{"10002", "r"}, {"10003", "o"}, {"10001", "s"}}}};
        im_test::control({{"op", "seedDocument"}, {"document", document}});
    }
    SessionListBody &shown(bool seeded)
    {
        if (seeded) {
            seedChats();
        }
        m_sessions = std::make_unique<SessionsBloc>(SessionContext::application(),
                                                    SessionsBloc::Dependencies{.notifications = &NotificationDataProvider::instance()});
        m_sessions->add(SessionsInitial{});
        m_relationships = std::make_unique<RelationshipsBloc>(SessionContext::application());
        m_relationships->add(RelationshipsInitial{});
        EXPECT_TRUE(waitFor([&] { return !m_sessions->isBusy() && m_sessions->state().sessions.size() == (seeded ? 3 : 0); }));
        EXPECT_TRUE(waitFor([&] { return m_relationships->state().blockedFriendsState() == ListStates::loaded && !m_relationships->isBusy(); }));
        m_list = std::make_unique<SessionListBody>(SessionListDeps{.sessions = m_sessions.get(),
                                                                   .relationships = m_relationships.get(),
                                                                   .signedInUid = QStringLiteral("10001")},
                                                   views(), &m_window);
        m_list->resize(m_window.size());
        m_window.show();
        return *m_list;
    }
    void cacheEveryone()
    {
        m_users.put(person(QStringLiteral("10002"), QStringLiteral("好友甲")));
        m_users.put(person(QStringLiteral("10003"), QStringLiteral("路人乙")));
        m_users.put(person(QStringLiteral("10001"), QStringLiteral("测试用户")));
    }
    void search(const QString &keyword)
    {
        m_sessions->add(SessionsSearchSubmit{keyword});
        ASSERT_TRUE(waitFor([&] { return m_list->rowList() && m_sessions->state().searchKeyword == keyword; }));
        ASSERT_TRUE(flushPosted());
    }
    [[nodiscard]] QStringList menuNames() const
    {
        QStringList names;
        for (const auto &entry : m_list->menu()->allActions()) {
            names.append(entry.name.isEmpty() ? QStringLiteral("—") : entry.name);
        }
        return names;
    }
    [[nodiscard]] QString idOf(const QString &uid) const { return m_sessions->state().getSession(uid)->id; }

    QWidget m_window;
    FakeUserSource m_users;
    FakeImageSource m_images;
    FakeCardSource m_cards;
    [[nodiscard]] ViewSources views() { return ViewSources{m_users, m_images, m_cards, nullptr}; }
    std::unique_ptr<SessionsBloc> m_sessions;
    std::unique_ptr<RelationshipsBloc> m_relationships;
    std::unique_ptr<SessionListBody> m_list;
};

TEST_F(SessionListTest, WithoutChatsTheEmptyViewsTellNoneFromNoMatch)
{
    SessionListBody &list = shown(false);
    EXPECT_EQ(list.content(), SessionListContent::empty);
    EXPECT_FALSE(list.findChild<SessionEmptyResult *>()->isHidden());
    search(QStringLiteral("x"));
    EXPECT_EQ(list.content(), SessionListContent::searchEmpty);
    EXPECT_FALSE(list.findChild<SessionSearchEmptyResult *>()->isHidden());
    EXPECT_TRUE(list.findChild<SessionEmptyResult *>()->isHidden());
}

// The tab builds its body on its own route only, following the route source it was handed.
TEST_F(SessionListTest, TheTabBuildsItsBodyOnlyOnItsRoute)
{
    class Routes final : public RouteSource {
    public:
        QString path = QStringLiteral("/chat/friend");
        [[nodiscard]] QString routePath() const override { return path; }
        void go(const QString &next)
        {
            path = next;
            Q_EMIT routePathChanged(next);
        }
    };
    Routes routes;
    shown(false);
    auto *page = new QWidget;
    ImageLabelProvider label(QStringLiteral("/chat"), page);
    auto *tab = new SessionList(SessionListDeps{.sessions = m_sessions.get(),
                                                .relationships = m_relationships.get(),
                                                .signedInUid = QStringLiteral("10001"),
                                                .routes = &routes},
                                views(), page);
    auto *builder = tab->findChild<NavDataStreamBuilder *>();
    ASSERT_NE(builder, nullptr);
    EXPECT_TRUE(builder->isContentShown());
    routes.go(QStringLiteral("/discovery"));
    EXPECT_FALSE(builder->isContentShown());
    routes.go(QStringLiteral("/chat"));
    EXPECT_TRUE(builder->isContentShown());
}

TEST_F(SessionListTest, RowsComeAsPeersArriveWithBadgesTheOwnRowAndTheSearch)
{
    SessionListBody &list = shown(true);
    // Nothing cached yet: an empty area, and every peer asked for.
    EXPECT_EQ(list.content(), SessionListContent::nothing);
    EXPECT_TRUE(list.rowList()->builtRows().isEmpty());
    QStringList asked;
    for (const UserId &id : m_users.fetched) {
        asked.append(id.id);
    }
    EXPECT_TRUE(asked.contains(QStringLiteral("10002")) && asked.contains(QStringLiteral("10003")));

    const int before = list.rebuilds();
    cacheEveryone();
    ASSERT_TRUE(waitFor([&] { return list.rows().size() == 3; }));
    EXPECT_LE(list.rebuilds() - before, 2) << "arrivals together cost one rebuild";
    EXPECT_EQ(list.content(), SessionListContent::rows);

    struct Row {
        const char *uid;
        bool self;
        const char *badge; // "" for none
    };
    const Row expected[] = {{"10002", false, "99+"}, {"10003", false, ""}, {"10001", true, ""}};
    for (const Row &r : expected) {
        SessionUserItem *row = list.rowOf(idOf(QString::fromLatin1(r.uid)));
        ASSERT_NE(row, nullptr) << r.uid;
        EXPECT_EQ(row->row().self, r.self) << r.uid;
        EXPECT_EQ(row->badge() ? ui::SessionBadge::text(row->count()) : QString(), QString::fromUtf8(r.badge)) << r.uid;
    }

    // A count alone repaints its row: no rebuild.
    const int rebuilt = list.rebuilds();
    m_sessions->add(SessionsRefreshUnread{idOf(QStringLiteral("10002")), true});
    ASSERT_TRUE(waitFor([&] { return list.rowOf(idOf(QStringLiteral("10002")))->badge() == nullptr; }));
    EXPECT_EQ(list.rebuilds(), rebuilt);

    // The search filters by name as typed; a blank keeps only names with a blank.
    const struct {
        const char *keyword;
        int rows;
        SessionListContent content;
    } searches[] = {{"好友", 1, SessionListContent::rows}, {"zzz", 0, SessionListContent::searchEmpty},
                    {" ", 0, SessionListContent::nothing}, {"", 3, SessionListContent::rows}};
    for (const auto &s : searches) {
        search(QString::fromUtf8(s.keyword));
        EXPECT_EQ(list.rows().size(), s.rows) << s.keyword;
        EXPECT_EQ(list.content(), s.content) << s.keyword;
    }
}

TEST_F(SessionListTest, MenusFollowTheRelationshipAndAGoneSessionOpensNone)
{
    m_service.data()["blocked"]["10001"] = json_qt::Json::array({"10003"});
    SessionListBody &list = shown(true);
    cacheEveryone();
    ASSERT_TRUE(waitFor([&] { return list.rows().size() == 3; }));
    ASSERT_TRUE(m_relationships->state().isBlocked(QStringLiteral("10003")));

    const struct {
        const char *uid;
        bool self;
        QStringList entries;
    } cases[] = {
        {"10003", false, {"个人资料", "关闭私信", "—", "—", "移出黑名单"}},
        {"10002", false, {"个人资料", "关闭私信", "—", "邀请至域", "删除好友", "加入黑名单", "—", "关闭消息通知"}},
        {"10001", true, {"个人资料", "关闭私信"}},
    };
    for (const auto &c : cases) {
        list.openMenu(idOf(QString::fromLatin1(c.uid)), c.self, QPointF(20, 20));
        EXPECT_TRUE(list.menu()->isOpen()) << c.uid;
        EXPECT_EQ(menuNames(), c.entries) << c.uid;
        list.menu()->dismissMenu();
    }

    list.openMenu(QStringLiteral("gone"), false, QPointF(20, 20));
    EXPECT_FALSE(list.menu()->isOpen());
}

} // namespace
