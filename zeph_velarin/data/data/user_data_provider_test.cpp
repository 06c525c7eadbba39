#include "data/data/provider_test_support.h"
#include "data/models/mention_tools.h"

#include <QSignalSpy>

using namespace provider_test;
using namespace std::chrono_literals;
using zeph::RobotType;
using zeph::User;
using zeph::UserDataProvider;
using zeph::UserId;
using zeph::UserPtr;

namespace {

class UserDataProviderTest : public ProviderTest {
protected:
    static User user(const QString &uid, const QString &name, std::optional<QString> playing = std::nullopt)
    {
        User value;
        value.uid = uid;
        value.name = name;
        if (playing) {
            value.playingState = zeph::UserPlayingState{*playing};
        }
        return value;
    }
    static UserDataProvider &users() { return UserDataProvider::instance(); }
};

TEST_F(UserDataProviderTest, NewerFetchWinsAndEqualTimesKeepTheFirst)
{
    const QDateTime t0 = QDateTime::currentDateTime();
    QList<QString> announced;
    QObject::connect(&users(), &UserDataProvider::stream, &m_context,
                     [&](const UserPtr &u) { announced.append(u->name); });

    users().updateCache(user("u1", "first", "Chess"), t0);
    users().updateCache(user("u1", "same time"), t0);
    EXPECT_EQ(users().getUserSync(UserId::fromUid("u1"))->name, "first");

    users().updateCache(user("u1", "newer"), t0.addSecs(10));
    users().updateCache(user("u1", "older"), t0.addSecs(5));
    const UserPtr held = users().getUserSync(UserId::fromUid("u1"));
    EXPECT_EQ(held->name, "newer");
    // A profile without a playing state keeps the one held for that user.
    ASSERT_TRUE(held->playingState);
    EXPECT_EQ(held->playingState->playingState, "Chess");

    // Every update is announced, later, with the copy that stayed.
    EXPECT_TRUE(announced.isEmpty());
    ASSERT_TRUE(test_support::waitFor([&] { return announced.size() == 4; }));
    EXPECT_EQ(announced, (QList<QString>{"first", "first", "newer", "newer"}));
}

TEST_F(UserDataProviderTest, ConcurrentRequestsShareOneFetchAndAFailureFreesTheKey)
{
    int calls = 0;
    bool fail = false;
    m_service.route("GET", "/client/v1/person/v1/personInfo", [&](const RecordedRequest &request) {
        ++calls;
        Reply reply = fail ? Reply::withStatus(500)
                           : envelope(Json{{"uid", request.query.queryItemValue("uid").toStdString()},
                                           {"name", "Ann"}, {"avatar", ""}});
        reply.delayMs = 50;
        return reply;
    });
    auto both = [](UserDataProvider &provider) -> QCoro::Task<QList<UserPtr>> {
        auto first = provider.getUser(UserId::fromUid("u7"));
        auto second = provider.getUserInfo("u7");
        QList<UserPtr> results;
        results.append(co_await std::move(first));
        results.append(co_await std::move(second));
        co_return results;
    };
    const auto results = test_support::runTask(both(users()));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(results[0] && results[1]);
    EXPECT_EQ(results[0]->name, "Ann");

    // Cached now: no further call. A failed refetch gives null, and the next one asks again.
    EXPECT_EQ(test_support::runTask(users().getUser(UserId::fromUid("u7")))->name, "Ann");
    EXPECT_EQ(calls, 1);
    fail = true;
    EXPECT_EQ(test_support::runTask(users().getUserInfo("u8")), nullptr);
    EXPECT_EQ(test_support::runTask(users().getUserInfo("u8")), nullptr);
    EXPECT_EQ(calls, 3);
}

TEST_F(UserDataProviderTest, UndecodableProfilesGiveNullAndAreReportedOnce)
{
    m_service.route("GET", "/client/v1/person/v1/personInfo",
                    [](const RecordedRequest &) { return envelope(Json{{"uid", 5}, {"name", "x"}}); });
    EXPECT_EQ(test_support::runTask(users().getUserInfo("u1")), nullptr);
    EXPECT_EQ(test_support::runTask(users().getUserInfo("u2")), nullptr);
    EXPECT_EQ(m_reports.size(), 1);
    EXPECT_EQ(users().getUserSync(UserId::fromUid("u1")), nullptr);
}

TEST_F(UserDataProviderTest, GetUsersKeepsOrderAndDropsUnknownIds)
{
    // 10001 and 10002 are seeded on the test service; "nobody" is not.
    const auto list = test_support::runTask(users().getUsers({"10002", "nobody", "10001", ""}));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0]->uid, "10002");
    EXPECT_EQ(list[1]->uid, "10001");
    // The empty id of a person never reaches the server.
    EXPECT_EQ(requestsTo("/personInfo").size(), 3);
    const auto filtered = test_support::runTask(users().getUsersFilterByNames({"10002", "10003"}, "甲"));
    ASSERT_EQ(filtered.size(), 1);
    EXPECT_EQ(filtered[0]->uid, "10002");
}

TEST_F(UserDataProviderTest, RobotsAreFetchedByTypeAndFoundByType)
{
    m_service.route("GET", "/robot/v1/info", [](const RecordedRequest &request) {
        const QString type = request.query.queryItemValue("type");
        return envelope(Json{{"id", "bot-" + type.toStdString()}, {"name", "Bot"}, {"avatar", ""}});
    });
    EXPECT_EQ(users().getRobotSync(UserId{"", true, RobotType::unknown}), nullptr);
    EXPECT_EQ(test_support::runTask(users().getRobot(UserId{"", true, RobotType::unknown})), nullptr);
    const auto robot = test_support::runTask(users().getUser(UserId{"", true, RobotType::music}));
    ASSERT_TRUE(robot);
    EXPECT_EQ(robot->uid, "bot-music");
    EXPECT_EQ(requestsTo("/robot/v1/info").last().query.queryItemValue("type"), "music");
    EXPECT_EQ(users().getRobotSync(UserId{"", true, RobotType::music})->uid, "bot-music");
    EXPECT_EQ(users().getRobotSync(UserId{"bot-music", true, RobotType::music})->botType, RobotType::music);
}

TEST_F(UserDataProviderTest, InitRobotsSetsMusicBotVolumesOnlyWhenNoneIsSet)
{
    timing::ScopedTimeScale scale(0.01);
    zeph::StoreService::instance().login("10001");
    bool musicFails = false;
    m_service.route("GET", "/robot/v1/info", [&](const RecordedRequest &request) {
        const QString type = request.query.queryItemValue("type");
        if (musicFails && type == "music") {
            return envelope(nullptr, false, "no bot");
        }
        return envelope(Json{{"id", "bot-" + type.toStdString()}, {"name", type.toStdString()}, {"avatar", ""}});
    });
    auto &voices = zeph::UserVoiceProvider::instance();

    users().initRobots();
    ASSERT_TRUE(test_support::waitFor([&] { return voices.hasUserVoiceConfig("bot-clientMusic"); }));
    EXPECT_EQ(voices.getUserVoiceConfig("bot-music"), (zeph::UserVoiceConfig{true, 0.15}));
    EXPECT_EQ(requestsTo("/robot/v1/info").size(), 3);

    // The user already chose a volume for the music bot: the client music bot is left alone.
    users().resetForTest();
    voices.resetForTest();
    voices.updateUserVoice("bot-music", false, 0.4);
    test_support::runTask(users().initMusicRobots());
    EXPECT_EQ(voices.getUserVoiceConfig("bot-music"), (zeph::UserVoiceConfig{false, 0.4}));
    EXPECT_FALSE(voices.hasUserVoiceConfig("bot-clientMusic"));

    // No music bot: nothing further happens for the client music bot.
    users().resetForTest();
    voices.resetForTest();
    m_service.clearRequests();
    musicFails = true;
    test_support::runTask(users().initMusicRobots());
    EXPECT_FALSE(voices.hasUserVoiceConfig("bot-clientMusic"));
    for (const auto &request : requestsTo("/robot/v1/info")) {
        EXPECT_NE(request.query.queryItemValue("type"), "clientMusic");
    }
}

TEST_F(UserDataProviderTest, LookupsAboutOtherUsers)
{
    const QDateTime t0 = QDateTime::currentDateTime();
    User before = user("u1", "Ann");
    before.avatar = "https://cdn/a.png?sign=1";
    users().updateCache(before, t0);
    User after = before;
    after.avatar = "https://cdn/b.png?x=1&sign=2";
    users().updateCache(after, t0.addSecs(1));
    EXPECT_EQ(users().getLastAvatar("https://cdn/b.png?x=1&sign=9"), "https://cdn/a.png?sign=1");
    EXPECT_EQ(users().getLastAvatar("https://cdn/none.png"), "");

    m_service.route("POST", "/area/v2/personRole", [](const RecordedRequest &request) {
        if (request.query.queryItemValue("area") == "empty") {
            return envelope(Json::array());
        }
        return envelope(Json::array({Json{{"person", "u1"}, {"level", 8}}}));
    });
    EXPECT_EQ(test_support::runTask(users().personRole("20001", "u1")), 8);
    EXPECT_EQ(test_support::runTask(users().personRole("empty", "u1")), 1);

    m_service.route("GET", "/client/v1/friendship/v1/mutual", [](const RecordedRequest &) {
        return envelope(Json::array({Json{{"uid", "f1"}, {"name", "F"}, {"avatar", ""}}, Json{{"uid", 1}},
                                     Json{{"uid", "f2"}, {"name", "G"}, {"avatar", ""}}}));
    });
    const auto friends = test_support::runTask(users().getMutualFriends("u1"));
    ASSERT_EQ(friends.size(), 2);
    EXPECT_EQ(friends[1]->uid, "f2");
    EXPECT_EQ(m_reports.size(), 1);

    m_service.route("GET", "/client/v1/area/v1/mutual", [](const RecordedRequest &) {
        return envelope(Json::array({Json{{"id", "a1"}, {"name", "Area"}, {"avatar", "p"}}}));
    });
    const auto areas = test_support::runTask(users().getMutualAreas("u1"));
    ASSERT_EQ(areas.size(), 1);
    EXPECT_EQ(areas[0].name, "Area");
    EXPECT_EQ(areas[0].level, 1);
    m_service.route("GET", "/client/v1/area/v1/mutual",
                    [](const RecordedRequest &) { return envelope(nullptr, false, "err"); });
    EXPECT_TRUE(test_support::runTask(users().getMutualAreas("u1")).isEmpty());
}

TEST_F(UserDataProviderTest, MentionsAreNamedThroughTheUserCache)
{
    const auto names = users().names();
    const QString text = "(met)u1(met) hello (met)teamAll(met)";
    EXPECT_EQ(zeph::MentionTools::translateMention(text, names), "@unknown hello @全体成员");
    users().putUser(std::make_shared<User>(user("u1", "Lin")));
    EXPECT_EQ(zeph::MentionTools::translateMention(text, names), "@Lin hello @全体成员");
}

} // namespace
