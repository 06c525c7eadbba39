#include "logic/bloc/sessions/sessions_bloc.h"

#include "data/data/account/notification_data_provider.h"
#include "data/models/message.h"
#include "data/sdk/repository/im_test_fixture.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/relationships/social_test_support.h"

using namespace zeph;
using namespace social_test;
using test_support::flushPosted;
using test_support::runTask;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

using EngineJson = nlohmann::json;

QStringList peers(const QList<Session> &sessions)
{
    QStringList out;
    for (const Session &s : sessions) {
        out.append(s.uid);
    }
    return out;
}

class SessionsBlocTest : public SocialOverWebSocketTest {
protected:
    void TearDown() override
    {
        m_bloc.reset();
        NotificationDataProvider::instance().setNotificationOptionDefault();
        SocialOverWebSocketTest::TearDown();
    }
    /// Two direct chats: 10002's three messages unread after its read mark, 10003's read (and
    /// older); an area channel that is no session.
    static void seedChats()
    {
        const EngineJson document = {
            {"conversations",
             {{{"channel", "10003"}, {"receiver", "10003"}, {"messages", {{{"sender", "10003"}, {"content", "旧"}, {"key", "o1"}, {"minutesAgo", 50}}}}},
              {{"channel", "10002"}, {"receiver", "10002"},
               {"messages",
                {{{"sender", "10002"}, {"content", "a"}, {"key", "n1"}, {"minutesAgo", 5}},
                 {{"sender", "10002"}, {"content", "b"}, {"minutesAgo", 4}},
                 {{"sender", "10002"}, {"content", "c"}, {"minutesAgo", 3}},
                 {{"sender", "10002"}, {"content", "d"}, {"minutesAgo", 2}}}}},
              {{"channel", "c1"}, {"area", "20001"}, {"messages", {{{"sender", "10002"}, {"content", "x"}}}}}}},
            {"readMarks", {{"10002", "n1"}, {"10003", "o1"}}}};
        im_test::control({{"op", "seedDocument"}, {"document", document}});
    }
    SessionsBloc &started(SessionsBloc::Dependencies dependencies = {})
    {
        if (!dependencies.notifications) {
            dependencies.notifications = &NotificationDataProvider::instance();
        }
        m_bloc = std::make_unique<SessionsBloc>(SessionContext::application(), std::move(dependencies));
        m_bloc->add(SessionsInitial{});
        return *m_bloc;
    }
    SessionsBloc &listed(SessionsBloc::Dependencies dependencies = {})
    {
        SessionsBloc &bloc = started(std::move(dependencies));
        EXPECT_TRUE(waitFor([&] { return !bloc.state().sessions.isEmpty() && !bloc.isBusy(); }));
        return bloc;
    }
    static Message incoming(const QString &channel, const QString &sender)
    {
        TextMessage text;
        text.senderUid = sender;
        text.receiverId = channel;
        text.channelId = channel;
        text.fromSelf = sender == QStringLiteral("10001");
        text.content = QStringLiteral("hi");
        return Message(text);
    }
    std::unique_ptr<SessionsBloc> m_bloc;
};

TEST_F(SessionsBlocTest, SessionsComeAfterTheStartDelayNewestFirstWithTheirCounts)
{
    seedChats();
    timing::ScopedTimeScale delay(0.2); // 300 ms: long enough to look before it ends
    SessionsBloc &bloc = started();
    QCoreApplication::processEvents();
    EXPECT_TRUE(bloc.state().sessions.isEmpty()) << "nothing is read before the delay";
    EXPECT_FALSE(bloc.state().hasUnread());
    ASSERT_TRUE(waitFor([&] { return !bloc.state().sessions.isEmpty() && !bloc.isBusy(); }));
    EXPECT_EQ(peers(bloc.state().sessions), (QStringList{"10002", "10003"}));
    EXPECT_EQ(bloc.state().getSessionUnread(QStringLiteral("10002")), std::optional<int>(3));
    EXPECT_EQ(bloc.state().getSessionUnread(QStringLiteral("10003")), std::optional<int>(0));
    EXPECT_TRUE(bloc.state().hasUnread());
    EXPECT_FALSE(bloc.state().isChatting());
}

TEST_F(SessionsBlocTest, AnOwnMessageZeroesItsCountWithoutAskingTheEngineAndOthersReadAgain)
{
    seedChats();
    SessionsBloc &bloc = listed();
    const int reads = bloc.unreadReads();
    Q_EMIT ImRepository::instance().streams().messageComing(incoming(QStringLiteral("10002"), QStringLiteral("10001")));
    ASSERT_TRUE(waitFor([&] { return bloc.state().getSessionUnread(QStringLiteral("10002")) == 0 && !bloc.isBusy(); }));
    EXPECT_EQ(bloc.unreadReads(), reads);
    EXPECT_FALSE(bloc.state().hasUnread());

    // A message pushed by the other side comes through the engine and is counted again.
    socket().push(7, json_qt::Json{{"id", "m-new"}, {"senderId", "10003"}, {"receiverId", "10001"}, {"content", "hey"}});
    ASSERT_TRUE(waitFor([&] { return bloc.state().getSessionUnread(QStringLiteral("10003")) == 1 && !bloc.isBusy(); }));
    EXPECT_GT(bloc.unreadReads(), reads);
    ASSERT_TRUE(waitFor([&] { return peers(bloc.state().sessions).value(0) == QStringLiteral("10003"); }))
        << "the newest activity comes first";
}

TEST_F(SessionsBlocTest, StartingOpensAtOnceAndListsTheNewSessionAfterTheEngineSaysSo)
{
    seedChats();
    SessionsBloc &bloc = listed();
    bloc.add(SessionsStartSubmit{QStringLiteral("10002")});
    ASSERT_TRUE(waitFor([&] { return bloc.state().current == QStringLiteral("10002"); }));
    EXPECT_EQ(bloc.state().uid(), std::optional<QString>(QStringLiteral("10002")));
    EXPECT_TRUE(im_test::calls("add_session").isEmpty()) << "a listed session is not created again";

    bloc.add(SessionsStartSubmit{QStringLiteral("10005")});
    ASSERT_TRUE(waitFor([&] { return bloc.state().current == QStringLiteral("10005"); }));
    ASSERT_TRUE(waitFor([&] { return bloc.state().getSession(QStringLiteral("10005")).has_value() && !bloc.isBusy(); }));
    EXPECT_EQ(bloc.state().sessionId(), std::optional<QString>(QStringLiteral("10005")));

    // The engine refuses: nothing changes, nothing is said.
    im_test::control({{"op", "script"}, {"operation", "add_session"}, {"reply", EngineJson::array({0, nullptr})}});
    bloc.add(SessionsStartSubmit{QStringLiteral("10009")});
    ASSERT_TRUE(waitFor([&] { return im_test::calls("add_session").size() == 2 && !bloc.isBusy(); }));
    ASSERT_TRUE(flushPosted());
    EXPECT_EQ(bloc.state().current, QStringLiteral("10005"));
}

TEST_F(SessionsBlocTest, ClosingTheOpenChatClearsItAndAFailedCloseSaysSoOnce)
{
    seedChats();
    SessionsBloc &bloc = listed();
    bloc.add(SessionsStartSubmit{QStringLiteral("10002")});
    ASSERT_TRUE(waitFor([&] { return bloc.state().current == QStringLiteral("10002"); }));

    bloc.add(SessionsRemoveSubmit{QStringLiteral("10003"), QStringLiteral("10003")});
    ASSERT_TRUE(waitFor([&] { return !bloc.state().getSession(QStringLiteral("10003")) && !bloc.isBusy(); }));
    EXPECT_EQ(bloc.state().current, QStringLiteral("10002"));
    EXPECT_FALSE(bloc.state().getSessionUnread(QStringLiteral("10003")));

    im_test::control({{"op", "script"}, {"operation", "remove_session"}, {"reply", EngineJson::array({0, false})}});
    bloc.add(SessionsRemoveSubmit{QStringLiteral("10002"), QStringLiteral("10002")});
    ASSERT_TRUE(waitFor([&] { return m_toasts.contains(QStringLiteral("error 删除失败")); })) << m_toasts.join(u'|').toStdString();
    ASSERT_TRUE(waitFor([&] { return !bloc.isBusy(); }));
    EXPECT_EQ(m_toasts.count(QStringLiteral("error 删除失败")), 1);
    EXPECT_EQ(bloc.state().current, QStringLiteral("10002"));
    EXPECT_EQ(bloc.state().getSessionUnread(QStringLiteral("10002")), std::optional<int>(3));

    bloc.add(SessionsRemoveSubmit{QStringLiteral("10002"), QStringLiteral("10002")});
    ASSERT_TRUE(waitFor([&] { return bloc.state().current.isEmpty() && !bloc.isBusy(); }));
    EXPECT_TRUE(waitFor([&] { return bloc.state().sessions.isEmpty(); }));
}

TEST_F(SessionsBlocTest, MutingFollowsTheEnginesListAndTheToneNeedsTheSwitch)
{
    seedChats();
    QList<double> tones;
    SessionsBloc &bloc = listed({.notifications = nullptr, .tone = [&](double volume) { tones.append(volume); }});
    bloc.add(SessionsMuteSubmit{QStringLiteral("10003"), true, QStringLiteral("10003")});
    ASSERT_TRUE(waitFor([&] { return bloc.state().getSession(QStringLiteral("10003"))->mute && !bloc.isBusy(); }));

    auto sound = [] { im_test::control({{"op", "emit"}, {"stream", "create_play_session_sound"}, {"payload", EngineJson::array({true})}}); };
    sound();
    ASSERT_TRUE(flushPosted(50ms));
    EXPECT_TRUE(tones.isEmpty()) << "the chat beep switch is off";
    ASSERT_TRUE(runTask(NotificationDataProvider::instance().setNotificationOption(UpdateSettingType::mute, true)));
    sound();
    ASSERT_TRUE(waitFor([&] { return !tones.isEmpty(); }));
    EXPECT_EQ(tones, QList<double>{NotificationDataProvider::instance().notificationVolume()});
}

TEST_F(SessionsBlocTest, AfterCloseNothingIsPublished)
{
    seedChats();
    SessionsBloc &bloc = started();
    int emitted = 0;
    QObject::connect(&bloc, &bloc::BlocBase::stateChanged, &m_context, [&] { ++emitted; });
    bloc.close();
    im_test::control({{"op", "emit"}, {"stream", "create_session_list_changed"}, {"payload", EngineJson::array({true})}});
    ASSERT_TRUE(flushPosted(100ms));
    EXPECT_EQ(emitted, 0);
    EXPECT_TRUE(bloc.state().sessions.isEmpty());
}

TEST_F(SessionsBlocTest, TheDotShowsUnreadChatsOrAWaitingFriendRequest)
{
    RelationshipsBloc relationships(SessionContext::application());
    SessionsHolder holder(nullptr, SessionContext::application(),
                          {.notifications = &NotificationDataProvider::instance(), .tone = {}}, &relationships);
    QList<bool> dots;
    QObject::connect(&holder, &ChatDotHolder::dotChanged, &m_context, [&](bool dot) { dots.append(dot); });
    EXPECT_FALSE(holder.hasDot());
    relationships.add(RelationshipsInitial{});
    ASSERT_TRUE(waitFor([&] { return holder.hasDot(); })) << "10003's request";
    relationships.add(RelationshipsFriendResponseSubmit{QStringLiteral("10003"), false});
    ASSERT_TRUE(waitFor([&] { return !holder.hasDot() && !relationships.isBusy(); }));
    seedChats();
    holder.start();
    ASSERT_TRUE(waitFor([&] { return holder.hasDot(); })) << "10002's unread messages";
    EXPECT_EQ(dots, (QList<bool>{true, false, true}));
    holder.close();
    relationships.close();
}

TEST(SessionsStateTest, QueriesAndEquality)
{
    SessionsState state;
    state.sessions = {Session{QStringLiteral("s1"), QStringLiteral("u1"), false}, Session{QString(), QStringLiteral("u2"), true}};
    state.sessionIdUnreadCountMap.set(QStringLiteral("gone"), 4);
    EXPECT_FALSE(state.hasUnread()) << "counts of unlisted sessions are ignored";
    state.sessionIdUnreadCountMap.set(QStringLiteral("s1"), 1);
    EXPECT_TRUE(state.hasUnread());
    state.current = QStringLiteral("u9");
    EXPECT_TRUE(state.isChatting());
    EXPECT_FALSE(state.uid()) << "not listed yet";
    state.searchKeyword = QStringLiteral("  ");
    EXPECT_FALSE(state.isSearching());

    SessionsState renamed = state;
    renamed.sessions[0].id = QStringLiteral("other");
    EXPECT_EQ(renamed, state) << "session ids alone take no part";
    EXPECT_TRUE(renamed.isSessionsIdChanged(state));
    SessionsState muted = state;
    muted.sessions[0].mute = true;
    EXPECT_NE(muted, state);
    SessionsState reordered = state;
    reordered.sessionIdUnreadCountMap = {};
    reordered.sessionIdUnreadCountMap.set(QStringLiteral("s1"), 1);
    reordered.sessionIdUnreadCountMap.set(QStringLiteral("gone"), 4);
    EXPECT_NE(reordered, state) << "counts compare in insertion order";
}

} // namespace
