#include "data/data/robots/music_robot_data_provider.h"
#include "data/data/voice/screen_share_data_provider.h"

#include "data/data/provider_test_support.h"
#include "etc/api/api_service.h"
#include "logging/logger.h"

#include <QDateTime>

using namespace provider_test;
using namespace zeph;

namespace {

class RecordingBot final : public MusicBotOperate {
public:
    [[nodiscard]] bool isMusicBotWorking() const override { return true; }
    void playMusic() override { calls.append("play"); }
    void pauseMusic() override { calls.append("pause"); }
    QCoro::Task<> quitRoomAndKillBot() override
    {
        calls.append("quit");
        co_return;
    }
    void prepareMusic(const QString &, PrepareCallback callback, const QString &songId) override
    {
        calls.append("prepare " + songId);
        callback(Json{{"status", "PREPARE_SUCCESS"}});
    }
    QCoro::Task<> createMusic(QString, QString, QString, QString) override { co_return; }
    QStringList calls;
};

class RobotsAndShareTest : public BareServiceProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        MusicRobotDataProvider::instance().setMusicBot(m_bot);
        CommandDataProvider::instance().resetForTest();
        m_logs = QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted,
                                  [this](const logging::LogRecord &record) { m_lines.append(record.message); });
    }
    void TearDown() override
    {
        QObject::disconnect(m_logs);
        MusicRobotDataProvider::instance().setMusicBot(nullptr);
        ProviderTest::TearDown();
    }
    std::shared_ptr<RecordingBot> m_bot = std::make_shared<RecordingBot>();
    QMetaObject::Connection m_logs;
    QStringList m_lines;
};

TEST(SongRequest, SplitsAtEverySeparator)
{
    EXPECT_EQ(SongRequest::parse("晴天"), (SongRequest{"晴天", ""}));
    EXPECT_EQ(SongRequest::parse("晴天;;周;;杰伦"), (SongRequest{"晴天", "周;;杰伦"}));
    EXPECT_EQ(SongRequest::parse(";;x"), (SongRequest{"", "x"}));
}

TEST_F(RobotsAndShareTest, PrepareSendsVendorAndForcedAgoraLeavesTheLocalBotAlone)
{
    auto &music = MusicRobotDataProvider::instance();
    answer("POST", "/robot/v1/clientMusicRobot/prepare",
           Json{{"songName", "晴天"}, {"singerName", "周"}, {"songTime", 240}, {"songId", "9"}, {"playToken", "secret-play-token"}});
    const auto prepared = test_support::runTask(music.clientPrepare("a1", "c1", "晴天;;周"));
    ASSERT_TRUE(prepared);
    EXPECT_EQ(prepared->playToken, "secret-play-token");
    const Json sent = m_service.lastRequest("/robot/v1/clientMusicRobot/prepare")->json();
    EXPECT_EQ(json_qt::dump(sent), R"({"channel":"c1","area":"a1","songName":"晴天","artist":"周","channelVender":"TR"})");
    EXPECT_TRUE(music.isMusicBotWorking());
    music.playMusic();

    setSwitches({{"ZEPH_DEV_FORCED_AGORA", "true"}});
    EXPECT_EQ(MusicRobotDataProvider::channelVender(), "AG");
    EXPECT_FALSE(music.isMusicBotWorking());
    music.pauseMusic();
    music.closeMusicBot();
    EXPECT_EQ(m_bot->calls, QStringList{"play"});
    test_support::runTask(music.clientPrepare("a1", "c1", "x"));
    EXPECT_EQ(m_service.lastRequest("/robot/v1/clientMusicRobot/prepare")->json()["channelVender"], "AG");

    answer("POST", "/robot/v1/clientMusicRobot/prepare", Json{{"songName", "x"}, {"songTime", "240"}});
    EXPECT_FALSE(test_support::runTask(music.clientPrepare("a1", "c1", "x")));
}

TEST_F(RobotsAndShareTest, PlayingStateReadsPauseOnlyAndRefusesBadEndTimes)
{
    auto &music = MusicRobotDataProvider::instance();
    const auto playing = [&](const QString &status, const QString &end) {
        answer("GET", "/robot/v1/clientMusicRobot/channelPlaying",
               Json{{"songName", "s"}, {"singerName", "a"}, {"albumImage", "i"}, {"songEndTime", end}, {"playStatus", status}});
        return test_support::runTask(music.fetchClientMusicRobotPlaying("a1", "c1"));
    };
    EXPECT_TRUE(playing("", "1700000000000")->playing);
    EXPECT_TRUE(playing("PLAYING", "1")->playing);
    EXPECT_FALSE(playing("PAUSE", "1")->playing);
    EXPECT_EQ(playing("PAUSE", "1700000000000")->songEndTime, 1700000000000);
    EXPECT_FALSE(playing("PLAYING", "soon"));
}

// The playing query and the quit run on their own (a channel entered or left, an idle bot
// closed): a refusal of theirs stays quiet. Play and pause are the person's commands and show it.
TEST_F(RobotsAndShareTest, OnlyThePersonsCommandsToastTheServersRefusal)
{
    http_api::ApiBase::setHooks({.onApiResponseToast = &ApiService::onApiResponseToast});
    auto &music = MusicRobotDataProvider::instance();
    for (const auto &[method, path] : {std::pair{"GET", "channelPlaying"}, std::pair{"POST", "quit"},
                                       std::pair{"POST", "play"}, std::pair{"POST", "pause"}}) {
        answer(QLatin1String(method), QStringLiteral("/robot/v1/clientMusicRobot/") + QLatin1String(path), nullptr, false);
    }
    EXPECT_FALSE(test_support::runTask(music.fetchClientMusicRobotPlaying("a1", "c1")));
    EXPECT_FALSE(test_support::runTask(music.clientQuit("a1", "c1")));
    EXPECT_TRUE(m_toasts.isEmpty()) << m_toasts.join(u'|').toStdString();
    EXPECT_FALSE(test_support::runTask(music.clientPlay("a1", "c1")));
    EXPECT_FALSE(test_support::runTask(music.clientPause("a1", "c1")));
    EXPECT_EQ(m_toasts, (QStringList{"error 失败", "error 失败"}));
}

TEST_F(RobotsAndShareTest, ChatBotGateOpensTenSecondsAfterASuccessAndTokensStayOutOfLogs)
{
    auto &commands = CommandDataProvider::instance();
    EXPECT_LE(commands.chatBotCommandTimestampAvailable(), QDateTime::currentMSecsSinceEpoch()) << "first question at once";
    answer("POST", "/robot/v1/interactions", Json::object(), false);
    const qint64 before = commands.chatBotCommandTimestampAvailable();
    EXPECT_FALSE(test_support::runTask(commands.sendChatBotCommand("private question", "a1", "c1")));
    EXPECT_EQ(commands.chatBotCommandTimestampAvailable(), before);

    answer("POST", "/robot/v1/interactions", Json::object());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    EXPECT_TRUE(test_support::runTask(commands.sendChatBotCommand("private question", "a1", "c1")));
    const qint64 gate = commands.chatBotCommandTimestampAvailable();
    EXPECT_GE(gate, now + 100) << "10 s, shortened";
    EXPECT_LE(gate, QDateTime::currentMSecsSinceEpoch() + 100);
    EXPECT_EQ(json_qt::dump(m_service.lastRequest("/robot/v1/interactions")->json()),
              R"({"type":"CHAT_ROBOT","channel":"c1","area":"a1","data":"{\"content\":\"private question\"}"})");

    EXPECT_TRUE(test_support::runTask(
        commands.sendClientMusicBotCommand("a1", "c1", "secret-play-token", "PREPARE_SUCCESS", "周", "9", "晴天", 240)));
    EXPECT_EQ(m_service.lastRequest("/robot/v1/interactions")->json()["data"],
              R"({"songName":"晴天","artist":"周","prepareStatus":"PREPARE_SUCCESS","singerName":"周","songTime":240,"songId":"9","playToken":"secret-play-token"})");
    EXPECT_TRUE(test_support::runTask(commands.sendLotteryCommand("a1", "c1", {"抽奖", "奖品", 3, 1700000000})));
    EXPECT_FALSE(m_lines.filter("send CHAT_ROBOT").isEmpty());
    EXPECT_TRUE(m_lines.filter("secret-play-token").isEmpty());
    EXPECT_TRUE(m_lines.filter("private question").isEmpty());
}

TEST_F(RobotsAndShareTest, ShareFormatsPlansAndStateReport)
{
    ScreenShareParam rate{"FRAMERATE", "高", "x", "PRO", true, false};
    EXPECT_EQ(rate.frameRate(), 15);
    rate.paramValue = "30";
    EXPECT_EQ(rate.frameRate(), 30);
    const ScreenShareParam size{"DIMENSIONS", "720p", "", "FREE", true, true};
    EXPECT_EQ(size.frameRate(), -1);
    EXPECT_EQ(size.screenSourceType(), ScreenSourceType::screenShare720p);
    EXPECT_FALSE((ScreenShareParam{"DIMENSIONS", "4K"}).screenSourceType());
    EXPECT_EQ(size.toString(), "ScreenShareParam(paramType: DIMENSIONS, paramName: 720p, paramValue: , tag: FREE, active: true, isDefault: true)");

    auto &share = ScreenShareDataProvider::instance();
    answer("GET", "/screenSharing/v1/params",
           Json::array({Json{{"type", "FREE"}, {"params", Json::array({Json{{"paramType", "DIMENSIONS"}, {"paramName", "480p"}}})}},
                        Json{{"type", "PRO"}, {"params", Json::array()}}, Json{{"type", "X"}, {"params", nullptr}}}));
    const auto catalogue = test_support::runTask(share.getScreenShareParamMap());
    EXPECT_EQ(catalogue.keys().size(), 2);
    EXPECT_EQ(catalogue.value("FREE").first().screenSourceType(), ScreenSourceType::screenShare480p);

    answer("POST", "/screenSharing/v1/stateSave", true);
    EXPECT_TRUE(test_support::runTask(share.updateScreenShareStateToServer("a1", "c1", true, "720p", "30")));
    const Json sent = m_service.lastRequest("/screenSharing/v1/stateSave")->json();
    EXPECT_EQ(sent["state"], "OPEN");
    m_service.route("POST", "/screenSharing/v1/stateSave", [](const RecordedRequest &) {
        return Reply::json(fake_service::envelope("true"));
    });
    EXPECT_FALSE(test_support::runTask(share.updateScreenShareStateToServer("a1", "c1", false)));

    answer("GET", "/screenSharing/v2/betaVipHasReceived", nullptr, false);
    EXPECT_EQ(test_support::runTask(share.getScreenShareProReceiveStatus()), (std::pair<bool, qint64>{false, 0}));
    answer("GET", "/screenSharing/v2/betaVipHasReceived", Json{{"hasReceived", true}});
    EXPECT_EQ(test_support::runTask(share.getScreenShareProReceiveStatus()), (std::pair<bool, qint64>{true, 0}));
    answer("GET", "/screenSharing/v1/goods", nullptr, false);
    EXPECT_TRUE(test_support::runTask(share.getScreenSharePurchasePlans()).isEmpty());
}

} // namespace
