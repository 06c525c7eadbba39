#include "logic/bloc/relationships/relationships_bloc.h"

#include "data/data/user_data_provider.h"
#include "data/models/user_id.h"
#include "logic/bloc/relationships/social_test_support.h"

#include <QPointer>
#include <QTimer>

using namespace zeph;
using namespace social_test;
using test_support::flushPosted;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

using Type = RelationshipsListType;

const QString kRequests = QStringLiteral("/client/v1/list/v1/request");
const QString kBlocked = QStringLiteral("/client/v1/list/v1/blocked");
const QString kFriendship = QStringLiteral("/client/v1/list/v1/friendship");

UserPtr user(const QString &uid, const QString &name, std::optional<bool> online = true, qint64 loginTime = 0,
             const QString &avatar = {})
{
    User made;
    made.uid = uid;
    made.name = name;
    made.online = online;
    made.loginTime = loginTime;
    made.avatar = avatar;
    return std::make_shared<const User>(made);
}

QStringList uids(const QList<UserPtr> &users)
{
    QStringList out;
    for (const UserPtr &u : users) {
        out.append(u->uid);
    }
    return out;
}

class RelationshipsBlocTest : public SocialOverWebSocketTest {
protected:
    void TearDown() override
    {
        m_bloc.reset();
        SocialOverWebSocketTest::TearDown();
    }
    RelationshipsBloc &started()
    {
        m_bloc = std::make_unique<RelationshipsBloc>(SessionContext::application());
        m_bloc->add(RelationshipsInitial{});
        EXPECT_TRUE(waitFor([&] { return !m_bloc->isBusy() && m_bloc->state().friendsState() == ListStates::loaded; }));
        return *m_bloc;
    }
    [[nodiscard]] QStringList listLoads() const { return pathsUnder(QStringLiteral("/client/v1/list/v1/")); }
    std::unique_ptr<RelationshipsBloc> m_bloc;
};

TEST_F(RelationshipsBlocTest, TheFirstLoadFetchesRequestsBlockedAndFriendsTwiceIntoStateAndUserCache)
{
    RelationshipsBloc &bloc = started();
    EXPECT_EQ(listLoads(), (QStringList{kRequests, kBlocked, kFriendship, kFriendship}));
    const RelationshipsState &state = bloc.state();
    EXPECT_EQ(uids(state.friends()), QStringList{QStringLiteral("10002")});
    EXPECT_EQ(uids(state.friendRequests()), QStringList{QStringLiteral("10003")});
    EXPECT_EQ(state.blockedFriendsState(), ListStates::loaded);
    EXPECT_EQ(state.onlineFriendsState(), ListStates::initial) << "only set through updateList of onlineFriends";
    EXPECT_TRUE(state.hasFriendRequest());
    EXPECT_TRUE(state.isInFriends(QStringLiteral("10002")));
    const UserPtr cached = UserDataProvider::instance().getUserSync(UserId::fromUid(QStringLiteral("10003")));
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->name, state.friendRequests().first()->name);
    EXPECT_TRUE(bloc.isPolling());
}

TEST_F(RelationshipsBlocTest, AFailedLinkEndsTheChainAndLeavesEveryListUnloaded)
{
    answer(QStringLiteral("GET"), kRequests, nullptr, false);
    RelationshipsBloc bloc(SessionContext::application());
    bloc.add(RelationshipsInitial{});
    ASSERT_TRUE(waitFor([&] { return count(kRequests) == 1 && !bloc.isBusy(); }));
    ASSERT_TRUE(flushPosted());
    EXPECT_EQ(listLoads(), QStringList{kRequests});
    EXPECT_EQ(bloc.state(), RelationshipsState{});
    EXPECT_EQ(bloc.state().friendRequestsState(), ListStates::initial);
}

TEST_F(RelationshipsBlocTest, PushedFramesReloadTheirListsRequestsBeforeFriends)
{
    RelationshipsBloc &bloc = started();
    struct Case {
        int event;
        json_qt::Json body;
        QStringList loads;
    };
    const json_qt::Json card{{"person", "10003"}, {"type", "PERSON"}, {"name", "n"}, {"avatar", ""}};
    const Case cases[] = {
        {3, card, {kRequests, kFriendship}},                                  // accepted
        {2, card, {kRequests}},                                               // arrived
        {4, json_qt::Json{{"person", "10002"}}, {kFriendship}},               // removed
        {27, json_qt::Json{{"person", "10002"}, {"type", "ONLINE"}}, {kFriendship}}, // login state
        {26, json_qt::Json{{"person", "10002"}}, {kFriendship}},              // profile
    };
    for (const Case &c : cases) {
        const qsizetype before = listLoads().size();
        socket().push(c.event, c.body);
        ASSERT_TRUE(waitFor([&] { return listLoads().size() >= before + c.loads.size() && !bloc.isBusy(); }))
            << "event " << c.event;
        EXPECT_EQ(listLoads().mid(before), c.loads) << "event " << c.event;
    }
}

TEST_F(RelationshipsBlocTest, PushesDuringAReloadFoldIntoOneMoreReload)
{
    RelationshipsBloc &bloc = started();
    m_service.route(QStringLiteral("GET"), kRequests, [this](const RecordedRequest &request) {
        Json data = Json::array();
        data.push_back(m_service.data()["users"]["10003"]);
        Reply reply = Reply::json(fake_service::envelope(data));
        (void)request;
        reply.delayMs = 200;
        return reply;
    });
    const int before = count(kRequests);
    const json_qt::Json card{{"person", "10003"}, {"type", "PERSON"}, {"name", "n"}, {"avatar", ""}};
    for (int i = 0; i < 6; ++i) {
        socket().push(2, card);
    }
    ASSERT_TRUE(waitFor([&] { return count(kRequests) >= before + 1; }));
    ASSERT_TRUE(waitFor([&] { return !bloc.isBusy(); }, 5s));
    EXPECT_EQ(count(kRequests), before + 2) << "the reload in flight and one after it";
}

TEST_F(RelationshipsBlocTest, AnswersAreThrottledPerRequestingUser)
{
    RelationshipsBloc &bloc = started();
    timing::ScopedTimeScale realWindow(1.0); // the 2 s window must outlast the test's steps
    const QString path = QStringLiteral("/client/v1/friendship/v1/response");
    bloc.add(RelationshipsFriendResponseSubmit{QStringLiteral("10003"), true});
    bloc.add(RelationshipsFriendResponseSubmit{QStringLiteral("10003"), true}); // a double click
    bloc.add(RelationshipsFriendResponseSubmit{QStringLiteral("10004"), false});
    ASSERT_TRUE(waitFor([&] { return count(path) >= 2 && !bloc.isBusy(); }));
    bloc.add(RelationshipsFriendResponseSubmit{QStringLiteral("10003"), false}); // within the window
    ASSERT_TRUE(waitFor([&] { return !bloc.isBusy(); }));
    ASSERT_TRUE(flushPosted());
    const auto sent = requestsTo(path);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].query.queryItemValue(QStringLiteral("target")), QStringLiteral("10003"));
    EXPECT_EQ(sent[0].query.queryItemValue(QStringLiteral("agree")), QStringLiteral("true"));
    EXPECT_EQ(sent[1].query.queryItemValue(QStringLiteral("target")), QStringLiteral("10004"));
    EXPECT_EQ(sent[1].query.queryItemValue(QStringLiteral("agree")), QStringLiteral("false"));
    EXPECT_FALSE(bloc.state().hasFriendRequest()) << "accepting reloads the requests";
    EXPECT_TRUE(bloc.state().isInFriends(QStringLiteral("10003")));
}

TEST_F(RelationshipsBlocTest, ActionsSendEncodedUidsAndReloadOnlyAfterSuccess)
{
    RelationshipsBloc &bloc = started();
    const QString odd = QStringLiteral("&x=1/../");
    bloc.add(RelationshipsBlockFriendSubmit{QStringLiteral("10002")});
    ASSERT_TRUE(waitFor([&] { return bloc.state().isBlocked(QStringLiteral("10002")) && !bloc.isBusy(); }));
    EXPECT_TRUE(bloc.state().isInFriends(QStringLiteral("10002"))) << "a blocked friend stays a friend";
    EXPECT_TRUE(bloc.state().unblockedFriends().isEmpty());
    EXPECT_EQ(listLoads().mid(4), (QStringList{kBlocked, kRequests, kFriendship}));

    bloc.add(RelationshipsRemoveBlockSubmit{odd});
    ASSERT_TRUE(waitFor([&] { return count(QStringLiteral("/client/v1/block/v1/remove")) == 1 && !bloc.isBusy(); }));
    const auto removal = requestsTo(QStringLiteral("/block/v1/remove"));
    EXPECT_EQ(removal.first().query.queryItemValue(QStringLiteral("target"), QUrl::FullyDecoded), odd);

    // A refused action changes nothing and reloads nothing (the REST layer shows its message).
    answer(QStringLiteral("DELETE"), QStringLiteral("/client/v1/friendship/v1/remove"), nullptr, false);
    const qsizetype loads = listLoads().size();
    const RelationshipsState held = bloc.state();
    bloc.add(RelationshipsRemoveFriendSubmit{QStringLiteral("10002")});
    ASSERT_TRUE(waitFor([&] { return count(QStringLiteral("/client/v1/friendship/v1/remove")) == 1 && !bloc.isBusy(); }));
    ASSERT_TRUE(flushPosted());
    EXPECT_EQ(listLoads().size(), loads);
    EXPECT_EQ(bloc.state(), held);
}

TEST_F(RelationshipsBlocTest, AFriendRequestToOneselfOrToNobodyIsNotSent)
{
    RelationshipsBloc &bloc = started();
    const QString path = QStringLiteral("/client/v1/friendship/v1/request");
    bloc.add(RelationshipsAddFriendSubmit{QStringLiteral("10001")});
    bloc.add(RelationshipsAddFriendSubmit{QString()});
    ASSERT_TRUE(waitFor([&] { return !bloc.isBusy(); }));
    ASSERT_TRUE(flushPosted());
    EXPECT_EQ(count(path), 0);
    EXPECT_EQ(m_toasts.count(QStringLiteral("info ") + RelationshipsBloc::kSelfRequestToast), 1) << m_toasts.join(u'|').toStdString();
    bloc.add(RelationshipsAddFriendSubmit{QStringLiteral("10003")});
    ASSERT_TRUE(waitFor([&] { return count(path) == 1 && !bloc.isBusy(); }));
}

TEST_F(RelationshipsBlocTest, AKeywordTypedDuringALoadSurvivesItAndEqualReloadsEmitNothing)
{
    RelationshipsBloc &bloc = started();
    int emitted = 0;
    QObject::connect(&bloc, &bloc::BlocBase::stateChanged, &m_context, [&] { ++emitted; });
    // Only login times change: the same uids, flags, avatars and names.
    for (auto &[uid, person] : m_service.data()["users"].items()) {
        person["loginTime"] = 123456;
    }
    bloc.add(RelationshipsRefreshSubmit{RelationshipsBloc::allTypes()});
    bloc.add(RelationshipsSearchSubmit{Type::friends, QStringLiteral(" x ")});
    ASSERT_TRUE(waitFor([&] { return !bloc.isBusy(); }));
    EXPECT_EQ(emitted, 1) << "the keyword only";
    EXPECT_EQ(bloc.state().keyword(Type::friends), QStringLiteral(" x "));
}

TEST_F(RelationshipsBlocTest, ThePollLoadsOnlyWithItsSwitchOneListPerTick)
{
    RelationshipsBloc &bloc = started();
    const qsizetype before = listLoads().size();
    QPointer<QTimer> timer;
    for (QTimer *child : bloc.findChildren<QTimer *>()) {
        if (child->isActive() && child->intervalAsDuration() == timing::scaled(RelationshipsBloc::kPollPeriod)) {
            timer = child;
        }
    }
    ASSERT_TRUE(timer);
    // Each tick as the holder's own handler left it: the type it chose and whether a load began
    // (a load keeps the holder busy from the tick on). Counting ticks, not time, keeps a slow
    // machine from skipping or adding one.
    struct Tick {
        RelationshipsListType type;
        bool loading;
    };
    QList<Tick> ticks;
    QObject::connect(timer, &QTimer::timeout, timer, [&] { ticks.append({bloc.pollingType(), bloc.isBusy()}); });

    // Without the switch a whole cycle turns and loads nothing.
    ASSERT_TRUE(waitFor([&] { return ticks.size() >= 5; }));
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        EXPECT_FALSE(ticks[i].loading) << "tick " << i;
        if (i > 0) {
            EXPECT_EQ(static_cast<int>(ticks[i].type), (static_cast<int>(ticks[i - 1].type) + 1) % 4) << "tick " << i;
        }
    }
    ASSERT_TRUE(flushPosted());
    EXPECT_EQ(listLoads().size(), before);

    setSwitches({{QStringLiteral("ZEPH_DEV_FORCE_RELATIONSHIP_POLLING"), QStringLiteral("true")},
                 {QStringLiteral("ZEPH_DEV_ENABLED_WEBSOCKET"), QStringLiteral("true")}});
    const qsizetype switched = ticks.size();
    // Four ticks, one list each, and every load they began arrived at the service.
    ASSERT_TRUE(waitFor([&] {
        const qsizetype loading = ticks.size() - switched;
        return loading >= 4 && listLoads().size() >= before + loading && !bloc.isBusy();
    }));
    const qsizetype issued = ticks.size() - switched;
    for (qsizetype i = switched; i < ticks.size(); ++i) {
        EXPECT_TRUE(ticks[i].loading) << "tick " << i;
    }
    const QStringList polled = listLoads().mid(before, 4);
    EXPECT_EQ(polled.count(kFriendship), 2) << polled.join(u',').toStdString();
    EXPECT_EQ(polled.count(kBlocked), 1);
    EXPECT_EQ(polled.count(kRequests), 1);

    // A closed holder polls no more: its timer stops and goes, so no tick can come.
    bloc.close();
    EXPECT_FALSE(bloc.isPolling());
    ASSERT_TRUE(waitFor([&] { return timer.isNull(); }));
    ASSERT_TRUE(flushPosted());
    EXPECT_EQ(listLoads().size(), before + issued);
    EXPECT_EQ(ticks.size(), switched + issued);
}

TEST(RelationshipsStateTest, GettersFollowTheListsAndKeywords)
{
    const QList<UserPtr> friends{
        user("1", "alice", true, 100), user("2", "Bob", std::nullopt, 300), user("3", "carol", true, 300),
        user("4", "dave", true, 300),  user("5", "eve", false, 900),        user("6", "Al", true, 200),
    };
    const RelationshipsState base = RelationshipsState{}
                                        .updateList(friends, Type::friends)
                                        .updateList({user("4", "dave")}, Type::blockedFriends)
                                        .updateList({user("7", "alice"), user("8", "Axel")}, Type::friendRequests);
    struct Case {
        const char *what;
        Type type;
        QString keyword;
        QStringList searching;
        bool isSearching;
    };
    const Case cases[] = {
        {"blocked friend left out, absent flag offline, equal login times in server order", Type::onlineFriends, {},
         {"3", "6", "1"}, false},
        {"friends by name, any case", Type::friends, QStringLiteral("A"), {"1", "3", "6"}, true},
        {"blank keyword still filters by its spaces", Type::friends, QStringLiteral("  "), {}, false},
        {"requests compare case-sensitively", Type::friendRequests, QStringLiteral("A"), {"8"}, true},
        {"blocked by name", Type::blockedFriends, QStringLiteral("DA"), {"4"}, true},
    };
    for (const Case &c : cases) {
        const RelationshipsState state = base.updateSearch(c.keyword, c.type);
        const QList<UserPtr> &list = c.type == Type::onlineFriends ? state.searchingOnlineFriends()
                                     : c.type == Type::friends      ? state.searchingFriends()
                                     : c.type == Type::blockedFriends ? state.searchingBlockedFriends()
                                                                      : state.searchingFriendRequests();
        EXPECT_EQ(uids(list), c.searching) << c.what;
        EXPECT_EQ(state.isSearching(c.type), c.isSearching) << c.what;
    }
    EXPECT_TRUE(base.isInFriends(QStringLiteral("4")));
    EXPECT_TRUE(base.isBlocked(QStringLiteral("4")));
    EXPECT_EQ(uids(base.unblockedFriends()), (QStringList{"1", "2", "3", "5", "6"}));
    EXPECT_TRUE(base.hasFriendRequest());
}

TEST(RelationshipsStateTest, EqualityComparesTheShownFieldsOnly)
{
    const RelationshipsState base = RelationshipsState{}.updateList({user("1", "a", true, 1, "p")}, Type::friends);
    EXPECT_EQ(base, RelationshipsState{}.updateList({user("1", "a", true, 999, "p")}, Type::friends));
    EXPECT_EQ(base, base.updateList({}, Type::onlineFriends));
    EXPECT_NE(base, RelationshipsState{}.updateList({user("1", "a", false, 1, "p")}, Type::friends));
    EXPECT_NE(base, RelationshipsState{}.updateList({user("1", "a", std::nullopt, 1, "p")}, Type::friends));
    EXPECT_NE(base, RelationshipsState{}.updateList({user("1", "a", true, 1, "q")}, Type::friends));
    EXPECT_NE(base, RelationshipsState{}.updateList({user("1", "b", true, 1, "p")}, Type::friends));
    EXPECT_NE(base, base.updateSearch(QStringLiteral("k"), Type::friendRequests));
    EXPECT_NE(base, base.updateList({}, Type::blockedFriends));
}

} // namespace
