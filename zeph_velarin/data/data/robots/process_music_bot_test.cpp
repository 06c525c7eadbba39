#include "data/data/robots/process_music_bot.h"
#include "data/data/robots/music_robot_data_provider.h"

#include "data/data/provider_test_support.h"
#include "fake_service/routes_rtc.h"
#include "logging/logger.h"
#include "rtc_standin/room_server.h"
#include "rtc_standin/trtc_sdk.h"
#include "rtc_standin/trtc_types.h"
#include "timing/durations.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>

using namespace provider_test;
using namespace zeph;
using namespace std::chrono_literals;
using test_support::waitFor;

namespace {

struct Written {
    QString command;
    QString commandId;
    qint64 at = 0; ///< ms since the fixture started
};

class ProcessMusicBotTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        m_rooms = fake_service::installRtcRoutes(m_service);
        ASSERT_NE(m_rooms, nullptr);
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &record) {
                             if (record.loggerName == QLatin1String("MusicBotServiceBase")) {
                                 m_log.append(record.message);
                             }
                         });
        m_clock.start();
        useModes({});
    }

    void TearDown() override
    {
        m_bot.reset();
        ProviderTest::TearDown();
    }

    /// A new driver whose bots run with the test modes given.
    void useModes(const QString &modes)
    {
        m_bot = std::make_unique<ProcessMusicBot>(QStringLiteral(WENDRO_MUSIC_BOT_PATH));
        setModes(modes);
        QObject::connect(m_bot.get(), &ProcessMusicBot::commandWritten, &m_context,
                         [this](const QString &command, const QString &id) { m_written.append({command, id, m_clock.elapsed()}); });
    }

    void setModes(const QString &modes)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WENDRO_RTC_ROOM_SERVER"), m_rooms->url().toString());
        environment.insert(QStringLiteral("WENDRO_MUSIC_BOT_MODE"), modes);
        environment.insert(QStringLiteral("WENDRO_MUSIC_BOT_DELAY_MS"), QStringLiteral("300"));
        m_bot->setEnvironment(environment);
    }

    /// Prepares a song and waits for the answer handed to the composer.
    QString prepare(const QString &songId)
    {
        QString status;
        m_bot->prepareMusic(QStringLiteral("secret-play-token"),
                            [&status](const Json &answer) { status = json_qt::textOr(answer, "status"); }, songId);
        EXPECT_TRUE(waitFor([&] { return !status.isEmpty(); }, 10s)) << songId.toStdString();
        return status;
    }

    [[nodiscard]] QStringList writtenCommands() const
    {
        QStringList commands;
        for (const Written &written : m_written) {
            commands.append(written.command);
        }
        return commands;
    }

    /// The robot enters voice channel v1 for the signed-in requester and starts playing.
    void createOwnSong()
    {
        auto creating = m_bot->createMusic(QStringLiteral("10001"), QStringLiteral("secret-play-token"),
                                           QStringLiteral("v1"), QStringLiteral("9"));
        test_support::runTask(std::move(creating));
    }

    void expectNoSecretsLogged() const
    {
        for (const QString &line : m_log) {
            EXPECT_FALSE(line.contains(QLatin1String("secret-play-token"))) << line.toStdString();
            EXPECT_FALSE(line.contains(QLatin1String("\"userSig\":\"")) && !line.contains(QLatin1String("\"userSig\":\"***\"")))
                << line.toStdString();
        }
    }

    rtc_standin::RoomServer *m_rooms = nullptr;
    std::unique_ptr<ProcessMusicBot> m_bot;
    QElapsedTimer m_clock;
    QList<Written> m_written;
    QStringList m_log;
};

TEST_F(ProcessMusicBotTest, WritesAreAtLeast100msApartAndEachReplyReachesItsCommand)
{
    ASSERT_TRUE(m_bot->initialize());
    QList<MusicBotCommandResponse> replies;
    for (int i = 0; i < 3; ++i) {
        m_bot->sendCommand(QStringLiteral("pauseMusic"), Json::object(),
                           [&replies](const MusicBotCommandResponse &reply) { replies.append(reply); });
    }
    ASSERT_TRUE(waitFor([&] { return replies.size() == 3; }, 10s));
    ASSERT_EQ(m_written.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(replies[i].commandId, m_written[i].commandId);
        EXPECT_TRUE(replies[i].isSuccess());
    }
    for (int i = 1; i < 3; ++i) {
        EXPECT_GE(m_written[i].at - m_written[i - 1].at, 100);
        // The bot read them in the order written. How far apart it read them depends on when the
        // system runs it, which a loaded machine stretches and squeezes: the spacing is the writer's.
        EXPECT_GE(json_qt::intOr(replies[i].data, "receivedAtMs"), json_qt::intOr(replies[i - 1].data, "receivedAtMs"));
    }
}

TEST_F(ProcessMusicBotTest, PreparedSongsReachTheComposerWhateverPiecesTheRepliesComeIn)
{
    for (const QString &modes : {QString(), QStringLiteral("split"), QStringLiteral("doubled"), QStringLiteral("delay")}) {
        SCOPED_TRACE(modes.toStdString());
        useModes(modes);
        EXPECT_EQ(prepare(QStringLiteral("9")), "PREPARE_SUCCESS");
        EXPECT_EQ(prepare(QStringLiteral("10")), "PREPARE_SUCCESS");
        EXPECT_TRUE(m_bot->isMusicBotWorking());
    }
    expectNoSecretsLogged();
}

TEST_F(ProcessMusicBotTest, AFailedReplyIsAFailedPreparation)
{
    useModes(QStringLiteral("fail"));
    EXPECT_EQ(prepare(QStringLiteral("9")), "PREPARE_FAILED");
    EXPECT_TRUE(m_bot->isMusicBotWorking());
}

TEST_F(ProcessMusicBotTest, UnreadableOutputOrACrashEndsTheBotAndTheNextCommandStartsANewOne)
{
    for (const QString &modes : {QStringLiteral("garbage"), QStringLiteral("crash")}) {
        SCOPED_TRACE(modes.toStdString());
        useModes(modes);
        bool ended = false;
        QObject::connect(m_bot.get(), &ProcessMusicBot::botEnded, &m_context, [&ended] { ended = true; });
        EXPECT_EQ(prepare(QStringLiteral("9")), "PREPARE_FAILED");
        EXPECT_TRUE(waitFor([&] { return ended; }));
        EXPECT_FALSE(m_bot->isMusicBotWorking());

        setModes({});
        EXPECT_EQ(prepare(QStringLiteral("10")), "PREPARE_SUCCESS");
        EXPECT_TRUE(m_bot->isMusicBotWorking());
    }
}

TEST_F(ProcessMusicBotTest, AMissingBotProgramFailsThePreparationAndIsLogged)
{
    m_bot = std::make_unique<ProcessMusicBot>(QStringLiteral("/nonexistent/bot/wendro_music_bot"));
    EXPECT_EQ(prepare(QStringLiteral("9")), "PREPARE_FAILED");
    EXPECT_FALSE(m_bot->isMusicBotWorking());
    EXPECT_EQ(m_log.filter(QStringLiteral("run process wendro_music_bot failed")).size(), 1);
}

TEST_F(ProcessMusicBotTest, CommandsWithoutABotAreDroppedAndPauseSendsNothing)
{
    m_bot->pauseMusic();
    m_bot->playMusic();
    QString status;
    m_bot->sendCommand(QStringLiteral("preloadMusic"), Json::object(),
                       [&status](const MusicBotCommandResponse &reply) { status = json_qt::textOr(reply.data, "status"); });
    ASSERT_TRUE(waitFor([&] { return !status.isEmpty(); }));
    EXPECT_EQ(status, "failed");
    EXPECT_TRUE(m_written.isEmpty());
    EXPECT_FALSE(m_bot->killMusicBot());
    EXPECT_TRUE(m_log.filter(QStringLiteral("sendCommand failed process is not working")).size() == 1);
}

TEST_F(ProcessMusicBotTest, TheRobotEntersTheRoomAndAPeerHearsItPlay)
{
    rtc_standin::TrtcSdk peer;
    QStringList joined;
    int robotLevel = 0;
    peer.registerListener([&](const QString &kind, const Json &payload) {
        if (kind == QLatin1String(rtc_standin::callback::kRemoteUserEnterRoom)) {
            joined.append(payload.get<QString>());
        } else if (kind == QLatin1String(rtc_standin::callback::kUserVoiceVolume)) {
            for (const Json &entry : payload["userVolumes"]) {
                if (json_qt::textOr(entry, "userId") == QLatin1String("robot-clientMusic")) {
                    robotLevel = std::max(robotLevel, int(json_qt::intOr(entry, "volume")));
                }
            }
        }
    });
    peer.setRoomServerUrl(m_rooms->url().toString());
    rtc_standin::TrtcParams params;
    params.sdkAppId = fake_service::kRtcAppId;
    params.userId = QStringLiteral("10001");
    params.userSig = m_rooms->issueSignature(fake_service::kRtcAppId, params.userId, QStringLiteral("v1"));
    params.strRoomId = QStringLiteral("v1");
    QFuture<int> entered = peer.enterRoom(params, rtc_standin::scene::kAudioCall);
    ASSERT_TRUE(waitFor([&] { return entered.isFinished(); }, 10s));
    ASSERT_GT(entered.result(), 0);
    peer.enableAudioVolumeEvaluation(100);

    createOwnSong();
    EXPECT_TRUE(waitFor([&] { return !m_bot->needsEnterRoom() && m_written.size() == 3; }, 10s));
    EXPECT_EQ(writtenCommands(), (QStringList{"enterRoom", "pauseMusic", "playMusic"}));
    EXPECT_TRUE(waitFor([&] { return m_rooms->members(QStringLiteral("v1")).contains(QStringLiteral("robot-clientMusic")); }, 10s))
        << m_rooms->members(QStringLiteral("v1")).join(u',').toStdString();
    EXPECT_TRUE(waitFor([&] { return joined.contains(QStringLiteral("robot-clientMusic")); }, 10s));
    EXPECT_TRUE(waitFor([&] { return robotLevel > 0; }, 10s));
    expectNoSecretsLogged();
    EXPECT_FALSE(m_log.filter(QStringLiteral("\"userSig\":\"***\"")).isEmpty());
    peer.exitRoom();
}

TEST_F(ProcessMusicBotTest, ARefusedSignatureKeepsTheBotOutAndTheNextSongAsksAgain)
{
    m_rooms->refuseNextJoin(rtc_standin::error::kSignatureRefused);
    createOwnSong();
    ASSERT_TRUE(waitFor([&] { return m_log.filter(QStringLiteral("receiveCommand failed")).size() == 1; }, 10s));
    EXPECT_TRUE(m_bot->needsEnterRoom());

    createOwnSong();
    EXPECT_TRUE(waitFor([&] { return !m_bot->needsEnterRoom(); }, 10s));
    EXPECT_EQ(writtenCommands().count(QStringLiteral("enterRoom")), 2);
}

TEST_F(ProcessMusicBotTest, ASongOfAnotherMemberEndsOurBot)
{
    createOwnSong();
    ASSERT_TRUE(waitFor([&] { return !m_bot->needsEnterRoom(); }, 10s));
    const qint64 pid = m_bot->processId();
    auto other = m_bot->createMusic(QStringLiteral("10002"), QStringLiteral("t"), QStringLiteral("v1"), QStringLiteral("10"));
    test_support::runTask(std::move(other));
    EXPECT_FALSE(m_bot->isMusicBotWorking());
    EXPECT_TRUE(waitFor([&] { return !QFile::exists(QStringLiteral("/proc/%1").arg(pid)); }, 5s));
}

TEST_F(ProcessMusicBotTest, QuittingLeavesTheRoomThenEndsTheBotOrEndsItWhenNoReplyComes)
{
    const timing::ScopedTimeScale scale(0.5);
    for (const QString &modes : {QString(), QStringLiteral("ignore-exit")}) {
        SCOPED_TRACE(modes.toStdString());
        useModes(modes);
        m_written.clear();
        createOwnSong();
        ASSERT_TRUE(waitFor([&] { return !m_bot->needsEnterRoom(); }, 10s));
        const qint64 pid = m_bot->processId();
        test_support::runTask(m_bot->quitRoomAndKillBot());
        EXPECT_TRUE(waitFor([&] { return writtenCommands().contains(QStringLiteral("exitRoom")); }));
        EXPECT_TRUE(waitFor([&] { return !m_bot->isMusicBotWorking(); }, 5s));
        EXPECT_TRUE(waitFor([&] { return !QFile::exists(QStringLiteral("/proc/%1").arg(pid)); }, 5s));
        if (modes.isEmpty()) {
            EXPECT_TRUE(m_log.filter(QStringLiteral("exitRoom got no reply")).isEmpty());
        } else {
            EXPECT_EQ(m_log.filter(QStringLiteral("exitRoom got no reply")).size(), 1);
        }
    }
}

TEST_F(ProcessMusicBotTest, ASongRequestPreparedByTheBotPlaysInTheRequestersVoiceChannel)
{
    // 10001 sits in voice channel v1; the song request goes through the providers as the
    // composer sends it, with the stand-in bot installed.
    m_service.data()["voiceMembers"]["v1"] = Json::array({"10001"});
    answer("POST", "/robot/v1/clientMusicRobot/prepare",
           Json{{"songName", "测试歌曲"}, {"singerName", "测试歌手"}, {"songTime", 240}, {"songId", "9"},
                {"playToken", "secret-play-token"}});
    std::shared_ptr<ProcessMusicBot> bot(std::move(m_bot));
    MusicRobotDataProvider::instance().setMusicBot(bot);
    const auto restore = qScopeGuard([] { MusicRobotDataProvider::instance().setMusicBot(nullptr); });
    auto &music = MusicRobotDataProvider::instance();
    const auto song = test_support::runTask(music.clientPrepare("20001", "c1", "测试歌曲;;测试歌手"));
    ASSERT_TRUE(song);
    QString status;
    music.prepareMusic(song->playToken, [&status](const Json &answer) { status = json_qt::textOr(answer, "status"); },
                       song->songId);
    ASSERT_TRUE(waitFor([&] { return !status.isEmpty(); }, 10s));
    EXPECT_EQ(status, "PREPARE_SUCCESS");
    EXPECT_TRUE(test_support::runTask(CommandDataProvider::instance().sendClientMusicBotCommand(
        "20001", "c1", song->playToken, status, song->singerName, song->songId, song->songName, song->songTime)));
    const Json reports = m_service.data()["musicRobotReports"];
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["prepareStatus"], "PREPARE_SUCCESS");
    const Json members = m_service.data()["voiceMembers"]["v1"];
    EXPECT_NE(std::find(members.begin(), members.end(), Json("robot-clientMusic")), members.end());
    expectNoSecretsLogged();
}

TEST(MusicBotReplyReader, LinesComeOutWholeWhateverTheChunks)
{
    const QByteArray output = "{\"commandId\":\"1\"}\n\n  {\"commandId\":\"2\"}  \r\n{\"commandId\":\"3\"}\n";
    for (int chunk : {1, 2, 7, 1000}) {
        MusicBotReplyReader reader;
        QList<QByteArray> lines;
        for (qsizetype at = 0; at < output.size(); at += chunk) {
            lines += reader.feed(output.mid(at, chunk));
        }
        EXPECT_EQ(lines, (QList<QByteArray>{"{\"commandId\":\"1\"}", "{\"commandId\":\"2\"}", "{\"commandId\":\"3\"}"})) << chunk;
        EXPECT_EQ(reader.pending(), 0);
    }
    MusicBotReplyReader reader;
    EXPECT_TRUE(reader.feed(QByteArray(MusicBotReplyReader::kMaxLine + 1, 'x')).isEmpty());
    EXPECT_TRUE(reader.overflowed());
}

TEST(MusicBotCommandResponse, DecodesOnlyOneReplyObject)
{
    struct Case {
        const char *line;
        bool decodes;
    };
    for (const Case &c : {Case{R"({"command":"enterRoom","commandId":"1","commandResponseData":{"status":"success"}})", true},
                          Case{R"({"commandId":"1"})", true}, Case{R"({"command":"x"})", false},
                          Case{R"({"commandId":1})", false}, Case{R"({"commandId":"1","command":2})", false},
                          Case{R"({"commandId":"1","commandResponseData":[]})", false},
                          Case{R"({"commandId":"1"}{"commandId":"2"})", false}, Case{"[1]", false}, Case{"garbage", false}}) {
        EXPECT_EQ(MusicBotCommandResponse::decode(c.line).has_value(), c.decodes) << c.line;
    }
    const auto reply = MusicBotCommandResponse::decode(R"({"command":"enterRoom","commandId":"1","commandResponseData":{"status":"success"}})");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->isSuccess());
    EXPECT_TRUE(reply->isEnterRoom());
}

TEST(ProcessMusicBotEncoding, CommandsKeepTheirKeyOrderAndSecretsAreMaskedForTheLog)
{
    const Json data{{"userId", "r"}, {"roomId", "v1"}, {"userSig", "S"}, {"appId", 7}};
    EXPECT_EQ(ProcessMusicBot::encode("enterRoom", "1_2", data),
              QByteArray(R"({"command":"enterRoom","commandId":"1_2","commandData":{"userId":"r","roomId":"v1","userSig":"S","appId":7}})" "\n"));
    EXPECT_EQ(json_qt::dump(maskedForLog(Json{{"commandData", {{"userSig", "S"}, {"playToken", "P"}, {"musicId", "9"}}}})),
              R"({"commandData":{"userSig":"***","playToken":"***","musicId":"9"}})");
    EXPECT_TRUE(ProcessMusicBot::newCommandId().contains(QRegularExpression(QStringLiteral("^[0-9]{16,}_[0-9]{1,6}$"))));
}

} // namespace
