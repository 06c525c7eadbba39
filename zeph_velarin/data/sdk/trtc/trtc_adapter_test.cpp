#include "data/data/provider_test_support.h"
#include "data/sdk/rtc/rtc_service.h"
#include "data/sdk/trtc/trtc.h"
#include "data/sdk/trtc/trtc_tools.h"
#include "fake_service/routes_rtc.h"
#include "rtc_standin/room_server.h"
#include "rtc_standin/test_control.h"
#include "rtc_standin/trtc_sdk.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <memory>

namespace {

using json_qt::Json;
using rtc_standin::CallRecord;
using zeph::ConnectionStatus;
namespace control = rtc_standin::test_control;

constexpr int kAppId = 1400;
const QString kUserSignPath = QStringLiteral("/client/v1/trtc/v1/userSign");

// One client: its SDK instance on the room server and the engine over it, signed in.
struct Client {
    Client(const QString &uid, const QUrl &server)
    {
        sdk.setRoomServerUrl(server.toString());
        test_support::runTask(engine.init());
        engine.login(QStringLiteral("sig-") + uid, uid);
        QObject::connect(&engine, &zeph::RTCMixin::connectionStatusChanged, &context, [this](ConnectionStatus s) { statuses << s; });
    }
    rtc_standin::TrtcSdk sdk;
    zeph::TRTC engine{[this] { return &sdk; }};
    QObject context;
    QList<ConnectionStatus> statuses;
};

// The adapter over a real stand-in SDK and room server; the test service signs for the room.
class TrtcAdapter : public provider_test::ProviderTest {
protected:
    TrtcAdapter()
        : ProviderTest(provider_test::kBareServiceOptions)
    {
    }

    void SetUp() override
    {
        ProviderTest::SetUp();
        ASSERT_TRUE(m_rooms.listen());
        // The signature is issued for the uid the request names and for its channel.
        m_service.route(QStringLiteral("GET"), kUserSignPath, [this](const provider_test::RecordedRequest &request) {
            Json data = m_answer;
            if (data.is_object() && !data.contains("userSign")) {
                m_issued << m_rooms.issueSignature(kAppId, QString::fromUtf8(request.header("Wendro-Person")),
                                                   request.query.queryItemValue(QStringLiteral("channel")));
                data["userSign"] = m_issued.last();
            }
            return provider_test::ProviderTest::envelope(data, m_answerStatus);
        });
        m_client = std::make_unique<Client>(QStringLiteral("10001"), m_rooms.url());
        control::clearCallLog(&sdk());
    }

    void TearDown() override
    {
        if (m_client && m_client->engine.inRoom()) {
            test_support::runTask(m_client->engine.leaveRoom());
        }
        m_client.reset();
        ProviderTest::TearDown();
    }

    rtc_standin::TrtcSdk &sdk() { return m_client->sdk; }
    zeph::TRTC &engine() { return m_client->engine; }

    bool join(const QString &channel = QStringLiteral("v1"))
    {
        return test_support::runTask(engine().enterRoom(channel, QStringLiteral("a1")), std::chrono::seconds(10));
    }

    // "name" per call, "callExperimentalAPI" calls by their api.
    [[nodiscard]] QStringList calls() const
    {
        QStringList names;
        for (const CallRecord &record : control::callLog(&m_client->sdk)) {
            names << (record.call == QLatin1String("callExperimentalAPI")
                          ? record.call + QLatin1Char(' ') + json_qt::textOr(record.args, "api")
                          : record.call);
        }
        return names;
    }
    [[nodiscard]] QList<Json> argsOf(const QString &call) const
    {
        QList<Json> args;
        for (const CallRecord &record : control::callsNamed(&m_client->sdk, call)) {
            args << record.args;
        }
        return args;
    }
    [[nodiscard]] QList<Json> experimental(const char *api) const
    {
        QList<Json> documents;
        for (const Json &args : argsOf(QStringLiteral("callExperimentalAPI"))) {
            if (json_qt::textOr(args, "api") == QLatin1String(api)) {
                documents << args;
            }
        }
        return documents;
    }

    rtc_standin::RoomServer m_rooms;
    Json m_answer{{"appId", kAppId}, {"voiceQuality", "64k"}, {"voiceDelay", "STANDARD"}};
    bool m_answerStatus = true;
    QStringList m_issued;
    std::unique_ptr<Client> m_client;
};

TEST_F(TrtcAdapter, JoinSendsItsCallsInOrder)
{
    QStringList logged;
    logging::RootLogger::instance().setLevel(logging::Level::all);
    QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                     [&](const logging::LogRecord &record) { logged << record.message + record.error; });
    const bool joined = join();
    logging::RootLogger::instance().resetForTest();
    ASSERT_TRUE(joined);
    EXPECT_EQ(calls(), (QStringList{"startSpeedTest", "enterRoom", "callExperimentalAPI setFramework",
                                    "callExperimentalAPI enableChorus", "callExperimentalAPI enableAudioANS",
                                    "startLocalAudio", "callExperimentalAPI setAudioQualityEx", "muteLocalAudio",
                                    "setAudioCaptureVolume", "getCurrentDeviceMute", "enableAudioVolumeEvaluation",
                                    "muteAllRemoteAudio"}));
    const Json enter = argsOf("enterRoom").value(0);
    EXPECT_EQ(enter["strRoomId"], "v1");
    EXPECT_EQ(enter["roomId"], 0);
    EXPECT_EQ(enter["role"], 20);
    EXPECT_EQ(enter["scene"], 2);
    EXPECT_EQ(enter["sdkAppId"], kAppId);
    EXPECT_EQ(enter["userId"], "10001");
    EXPECT_EQ(experimental("setFramework").value(0).dump(), R"({"api":"setFramework","params":{"framework":7,"component":2}})");
    EXPECT_EQ(argsOf("startLocalAudio").value(0)["quality"], 2);
    EXPECT_EQ(argsOf("enableAudioVolumeEvaluation").value(0)["interval"], 200);
    EXPECT_EQ(m_service.requests().last().query.queryItemValue("channel"), "v1");
    ASSERT_TRUE(test_support::waitFor([&] { return m_client->statuses.contains(ConnectionStatus::succeed); }));
    EXPECT_EQ(m_client->statuses.first(), ConnectionStatus::connecting);
    EXPECT_TRUE(engine().inRoom());

    // The signature the server issued reaches no log line, at any level.
    ASSERT_EQ(m_issued.size(), 1);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_FALSE(logged.isEmpty());
    for (const QString &line : logged) {
        EXPECT_FALSE(line.contains(m_issued.first())) << line.toStdString();
    }
}

TEST_F(TrtcAdapter, ServerAnswersChooseLatencyAndBitRate)
{
    struct Case {
        const char *name;
        std::optional<const char *> delay;
        std::optional<const char *> quality;
        const char *ktv;
        int chorus;
        int bitrate;
    };
    const Case cases[] = {
        {"standard", "STANDARD", "64k", "", 0, 64},
        {"standard with the KTV switch", "STANDARD", "16k", "true", 1, 16},
        {"low", "LOW", "128k", "", 1, 128},
        {"absent delay and quality", std::nullopt, std::nullopt, "", 1, 64},
        {"unknown quality", "STANDARD", "192k", "", 0, 192},
        {"other quality", "STANDARD", "32k", "", 0, 64},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setSwitches({{"ZEPH_DEV_ENABLED_KTV", c.ktv}});
        m_answer = Json{{"appId", kAppId}};
        if (c.delay) {
            m_answer["voiceDelay"] = *c.delay;
        }
        if (c.quality) {
            m_answer["voiceQuality"] = *c.quality;
        }
        control::clearCallLog(&sdk());
        ASSERT_TRUE(join());
        EXPECT_EQ(experimental("enableChorus").value(0).dump(),
                  QStringLiteral(R"({"api":"enableChorus","params":{"enable":%1,"audioSource":0}})").arg(c.chorus).toStdString());
        EXPECT_EQ(experimental("setAudioQualityEx").value(0)["params"]["bitrate"], c.bitrate);
        test_support::runTask(engine().leaveRoom());
    }
}

TEST_F(TrtcAdapter, AnAnswerWithoutARoomConfigurationFailsTheJoin)
{
    struct Case {
        const char *name;
        Json answer;
        bool status;
    };
    const Case cases[] = {
        {"appId as text", Json{{"appId", "1400"}, {"userSign", "s"}}, true},
        {"appId real", Json{{"appId", 1400.5}, {"userSign", "s"}}, true},
        {"no userSign", Json{{"appId", kAppId}, {"userSign", 5}}, true},
        {"failed answer", Json{{"appId", kAppId}}, false},
        {"appId out of range", Json{{"appId", 1LL << 40}, {"userSign", "s"}}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_answer = c.answer;
        m_answerStatus = c.status;
        m_toasts.clear();
        m_client->statuses.clear();
        EXPECT_FALSE(join());
        EXPECT_EQ(m_toasts.filter(QStringLiteral("语音服务不可用")).size(), 1) << m_toasts.join('|').toStdString();
        EXPECT_EQ(m_client->statuses, (QList<ConnectionStatus>{ConnectionStatus::connecting, ConnectionStatus::failed}));
        EXPECT_TRUE(calls().isEmpty()) << calls().join(',').toStdString();
        EXPECT_FALSE(engine().inRoom());
    }
}

TEST_F(TrtcAdapter, ARefusedSignatureEntersNoRoomAndStartsNothing)
{
    for (const char *forged : {"forged", ""}) {
        SCOPED_TRACE(forged);
        m_answer = Json{{"appId", kAppId}, {"userSign", forged}};
        control::clearCallLog(&sdk());
        m_client->statuses.clear();
        EXPECT_FALSE(join());
        EXPECT_FALSE(engine().inRoom());
        EXPECT_FALSE(calls().contains("startLocalAudio"));
        ASSERT_TRUE(test_support::waitFor([&] { return m_client->statuses.contains(ConnectionStatus::failed); }));
        EXPECT_TRUE(m_rooms.members("v1").isEmpty());
    }
}

TEST_F(TrtcAdapter, VolumesAreScaledToTheSdk)
{
    ASSERT_TRUE(join());
    control::clearCallLog(&sdk());
    test_support::runTask(engine().setCurrentDeviceVolume(zeph::VoiceDeviceType::microphone, 0.5));
    test_support::runTask(engine().setCurrentDeviceVolume(zeph::VoiceDeviceType::headset, 1.0));
    test_support::runTask(engine().setRemoteVolume("10002", 0.555));
    test_support::runTask(engine().setSystemAudioLoopbackVolume(0.5, false));
    EXPECT_EQ(argsOf("setAudioCaptureVolume").value(0)["volume"], 100);
    EXPECT_EQ(argsOf("setAudioPlayoutVolume").value(0)["volume"], 120);
    EXPECT_EQ(argsOf("setRemoteAudioVolume").value(0)["volume"], 56);
    EXPECT_EQ(argsOf("setSystemAudioLoopbackVolume").value(0)["volume"], 0);

    // While silent a new microphone volume is kept, not sent.
    engine().localMuted.set(true);
    ASSERT_TRUE(test_support::waitFor([&] { return argsOf("setAudioCaptureVolume").size() == 2; }));
    EXPECT_EQ(argsOf("setAudioCaptureVolume").value(1)["volume"], 0);
    test_support::runTask(engine().setCurrentDeviceVolume(zeph::VoiceDeviceType::microphone, 0.8));
    EXPECT_EQ(argsOf("setAudioCaptureVolume").value(2)["volume"], 0);
    EXPECT_EQ(engine().captureVolume(), 160);
    engine().localMuted.set(false);
    ASSERT_TRUE(test_support::waitFor([&] { return argsOf("setAudioCaptureVolume").size() == 4; }));
    EXPECT_EQ(argsOf("setAudioCaptureVolume").value(3)["volume"], 160);
}

TEST_F(TrtcAdapter, AudioProcessingDocuments)
{
    struct Case {
        const char *name;
        std::function<void(zeph::TRTC &)> act;
        const char *disabledAgc;
        QStringList documents;
    };
    const Case cases[] = {
        {"echo on", [](zeph::TRTC &e) { test_support::runTask(e.setAEC(true, 55)); }, "",
         {R"({"api":"enableAudioAEC","params":{"enable":1,"level":100}})"}},
        {"echo off", [](zeph::TRTC &e) { test_support::runTask(e.setAEC(false, 55)); }, "",
         {R"({"api":"enableAudioAEC","params":{"enable":0,"level":0}})"}},
        {"gain on", [](zeph::TRTC &e) { e.setAGC(true, 3); }, "", {R"({"api":"enableAudioAGC","params":{"enable":1,"level":100}})"}},
        {"gain switched off", [](zeph::TRTC &e) { e.setAGC(true, 3); }, "true", {}},
        {"noise suppression outside a room", [](zeph::TRTC &e) { e.setAI(false); }, "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setSwitches({{"ZEPH_DEV_DISABLED_AGC", c.disabledAgc}});
        control::clearCallLog(&sdk());
        c.act(engine());
        QStringList documents;
        for (const Json &args : argsOf(QStringLiteral("callExperimentalAPI"))) {
            documents << QString::fromStdString(args.dump());
        }
        EXPECT_EQ(documents, c.documents);
    }
    EXPECT_EQ(engine().aecLevel(), 55);
    EXPECT_EQ(engine().agcLevel(), 3);
    EXPECT_FALSE(engine().aiEnabled());

    ASSERT_TRUE(join());
    control::clearCallLog(&sdk());
    engine().setAI(true);
    EXPECT_EQ(experimental("enableAudioANS").value(0).dump(), R"({"api":"enableAudioANS","params":{"enable":1,"level":120}})");
}

TEST_F(TrtcAdapter, QualityChangesRestartTheLocalAudioOnlyInARoom)
{
    test_support::runTask(engine().setAudioQuality(zeph::VoiceQualityMode::normal));
    test_support::runTask(engine().setAudioQuality(zeph::VoiceQualityMode::music));
    EXPECT_TRUE(calls().isEmpty()) << "outside a room the quality is only stored";
    EXPECT_EQ(engine().audioQuality(), 3);

    ASSERT_TRUE(join());
    EXPECT_EQ(argsOf("startLocalAudio").value(0)["quality"], 3);
    engine().localMuted.set(true);
    control::clearCallLog(&sdk());
    test_support::runTask(engine().setAudioQuality(zeph::VoiceQualityMode::speech));
    // Restarted also with the microphone off; the mute stays in the capture volume.
    ASSERT_TRUE(test_support::waitFor([&] { return calls().contains("getCurrentDeviceMute"); }));
    EXPECT_EQ(calls(), (QStringList{"stopLocalAudio", "startLocalAudio", "muteLocalAudio", "setAudioCaptureVolume",
                                    "getCurrentDeviceMute"}));
    EXPECT_EQ(argsOf("startLocalAudio").value(0)["quality"], 1);
    EXPECT_EQ(argsOf("setAudioCaptureVolume").value(0)["volume"], 0);
}

TEST_F(TrtcAdapter, AnAdministratorsMuteActsAtOnceInARoomAndAtTheNextJoinOutside)
{
    engine().forceMuted.set(true);
    EXPECT_TRUE(calls().isEmpty()) << calls().join(',').toStdString();
    ASSERT_TRUE(join());
    EXPECT_EQ(argsOf("muteLocalAudio").value(0)["mute"], true);
    control::clearCallLog(&sdk());
    engine().forceMuted.set(false);
    ASSERT_TRUE(test_support::waitFor([&] { return !argsOf("muteLocalAudio").isEmpty(); }));
    EXPECT_EQ(argsOf("muteLocalAudio").value(0)["mute"], false);
    engine().remoteMuted.set(true);
    ASSERT_TRUE(test_support::waitFor([&] { return !argsOf("muteAllRemoteAudio").isEmpty(); }));
    EXPECT_EQ(argsOf("muteAllRemoteAudio").value(0)["mute"], true);

    test_support::runTask(engine().leaveRoom());
    ASSERT_TRUE(test_support::waitFor([&] { return m_client->statuses.contains(ConnectionStatus::unconnected); }));
    control::clearCallLog(&sdk());
    engine().forceMuted.set(true);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(calls().isEmpty()) << calls().join(',').toStdString();
}

TEST_F(TrtcAdapter, DeviceListsPutTheFirstDeviceInFrontAsTheDefault)
{
    control::setDevices(&sdk(), 1, {{"s1", "Speaker"}});
    const QList<zeph::VoiceDevice> speakers = test_support::runTask(engine().getVoiceDeviceList(zeph::VoiceDeviceType::headset));
    EXPECT_EQ(speakers, (QList<zeph::VoiceDevice>{{"s1", "Speaker", true}, {"s1", "Speaker", false}}));
    EXPECT_EQ(argsOf("getDevicesList").value(0)["type"], 1);

    const QList<zeph::VoiceDevice> microphones = test_support::runTask(engine().getVoiceDeviceList(zeph::VoiceDeviceType::microphone));
    ASSERT_GE(microphones.size(), 2);
    EXPECT_TRUE(microphones.first().isDefault);
    EXPECT_EQ(microphones.first().deviceId, microphones.at(1).deviceId);
    EXPECT_FALSE(microphones.at(1).isDefault);

    EXPECT_TRUE(zeph::TRTCTools::parseDeviceList(Json::object()).isEmpty());
    EXPECT_TRUE(zeph::TRTCTools::parseDeviceList(Json{{"deviceList", Json::array()}}).isEmpty());

    // Entries without an id are dropped and a repeated id keeps its first entry.
    control::setDevices(&sdk(), 1, {{"", "Nameless"}, {"s1", "Speaker"}, {"s2", "Other"}, {"s1", "Speaker again"}});
    const QList<zeph::VoiceDevice> cleaned = test_support::runTask(engine().getVoiceDeviceList(zeph::VoiceDeviceType::headset));
    EXPECT_EQ(cleaned, (QList<zeph::VoiceDevice>{{"s1", "Speaker", true}, {"s1", "Speaker", false}, {"s2", "Other", false}}));
    control::clearDevices(&sdk(), 1);
}

TEST_F(TrtcAdapter, TwoClientsInOneRoomHearAndSeeEachOther)
{
    Client peer(QStringLiteral("10002"), m_rooms.url());
    QList<zeph::RtcUserChangedEvent> seen;
    QHash<QString, double> levels;
    QList<QVariantMap> muted;
    int reconnects = 0;
    QObject::connect(&engine(), &zeph::RTCMixin::userChanged, &m_context, [&](const zeph::RtcUserChangedEvent &e) { seen << e; });
    QObject::connect(&engine(), &zeph::RTCMixin::userVoiceVolumeChanged, &m_context,
                     [&](const zeph::VoiceVolumeChangedEvent &e) { levels.insert(e.data); });
    QObject::connect(&engine(), &zeph::RTCMixin::mutedStateChanged, &m_context, [&](const QVariantMap &m) { muted << m; });
    QObject::connect(&engine(), &zeph::RTCMixin::rtcController, &m_context, [&](const zeph::RtcEvent &) { ++reconnects; });

    ASSERT_TRUE(join());
    ASSERT_TRUE(test_support::runTask(peer.engine.enterRoom(QStringLiteral("v1"), QStringLiteral("a1")), std::chrono::seconds(10)));
    ASSERT_TRUE(test_support::waitFor([&] { return engine().isUserIn("10002") && peer.engine.isUserIn("10001"); }));
    EXPECT_EQ(seen.value(0), (zeph::RtcUserChangedEvent{"10002", false, zeph::RtcUserChangedType::join}));

    // The peer speaks the generated tone at full capture volume.
    test_support::runTask(peer.engine.setCurrentDeviceVolume(zeph::VoiceDeviceType::microphone, 0.5));
    ASSERT_TRUE(test_support::waitFor([&] { return levels.value("10002") > 0.01; }, std::chrono::seconds(3)));
    test_support::runTask(peer.engine.setCurrentDeviceVolume(zeph::VoiceDeviceType::microphone, 0.0));
    levels.clear();
    ASSERT_TRUE(test_support::waitFor([&] { return levels.contains("10002") && levels.value("10002") == 0.0; }, std::chrono::seconds(3)));

    test_support::runTask(peer.engine.broadcastMicrophoneMutedState(true));
    ASSERT_TRUE(test_support::waitFor([&] { return !muted.isEmpty(); }));
    EXPECT_EQ(muted.first(), (QVariantMap{{"userId", "10002"}, {"muted", 1}}));

    control::dropConnection(&sdk());
    ASSERT_TRUE(test_support::waitFor([&] { return reconnects == 1; }, std::chrono::seconds(10)));

    test_support::runTask(peer.engine.leaveRoom());
    ASSERT_TRUE(test_support::waitFor([&] { return !engine().isUserIn("10002"); }));
}

// Collects a join's outcome.
QCoro::Task<> joinInto(zeph::TRTC &engine, std::optional<bool> *outcome)
{
    auto joining = engine.enterRoom(QStringLiteral("v1"), QStringLiteral("a1"));
    *outcome = co_await std::move(joining);
}

TEST_F(TrtcAdapter, ALeaveDuringTheJoinLeavesNoRoomBehind)
{
    // Left while fetching the signature, during the pause, and while the SDK enters.
    for (const int step : {0, 1, 2}) {
        SCOPED_TRACE(step);
        control::clearCallLog(&sdk());
        std::optional<bool> joined;
        QObject leaving;
        if (step == 2) {
            // The server has admitted the client, whose SDK has not yet said so.
            QObject::connect(&m_rooms, &rtc_standin::RoomServer::memberJoined, &leaving,
                             [this] { auto left = engine().leaveRoom(); }); // started, not awaited
        }
        joinInto(engine(), &joined);
        if (step == 1) {
            ASSERT_TRUE(test_support::waitFor([&] { return calls().contains("startSpeedTest"); }));
        }
        if (step < 2) {
            test_support::runTask(engine().leaveRoom());
        }
        ASSERT_TRUE(test_support::waitFor([&] { return joined.has_value(); }, std::chrono::seconds(10)));
        EXPECT_FALSE(*joined);
        EXPECT_FALSE(engine().inRoom());
        ASSERT_TRUE(test_support::waitFor([&] { return !sdk().isInRoom() && m_rooms.members("v1").isEmpty(); }));
        EXPECT_FALSE(calls().contains("enableAudioVolumeEvaluation"));
    }
}

TEST_F(TrtcAdapter, CloseExitsTheRoomEnteredAndNothingOtherwise)
{
    test_support::runTask(engine().close());
    EXPECT_TRUE(calls().isEmpty());
    ASSERT_TRUE(join());
    control::clearCallLog(&sdk());
    test_support::runTask(engine().close());
    EXPECT_EQ(calls().value(0), "exitRoom");
    EXPECT_EQ(calls().count("exitRoom"), 1);
    EXPECT_FALSE(engine().inRoom());
    ASSERT_TRUE(test_support::waitFor([&] { return m_client->statuses.contains(ConnectionStatus::unconnected); }));
}

TEST_F(TrtcAdapter, CloseExitsTheVoiceRoomWhateverTheSwitchesSay)
{
    rtc_standin::TrtcSdk *shared = rtc_standin::TrtcSdk::sharedInstance();
    shared->setRoomServerUrl(m_rooms.url().toString());
    zeph::TRTC &voice = zeph::TRTC::instance();
    test_support::runTask(voice.init());
    voice.login(QStringLiteral("sig-10001"), QStringLiteral("10001"));
    ASSERT_TRUE(test_support::runTask(voice.enterRoom(QStringLiteral("v1"), QStringLiteral("a1")), std::chrono::seconds(10)));
    setSwitches({{"ZEPH_DEV_FORCED_AGORA", "true"}});
    control::clearCallLog(shared);

    EXPECT_FALSE(test_support::runTask(zeph::RTCService().enterRoom(QStringLiteral("v2"), QStringLiteral("a1"))));
    test_support::runTask(zeph::RTCService(zeph::RTCType::agora).close());
    EXPECT_TRUE(control::callLog(shared).isEmpty()) << "the stand-by class and its close touch no SDK";
    test_support::runTask(zeph::RTCService().close());
    EXPECT_EQ(control::callsNamed(shared, QStringLiteral("exitRoom")).size(), 1);
    EXPECT_FALSE(voice.inRoom());
    voice.logout();
}

// The adapter against the test service's own signature route and room server, as `make run` has it.
class TrtcOverTheTestService : public provider_test::ProviderTest {
protected:
    TrtcOverTheTestService()
        : ProviderTest({.mockEngine = false, .defaultRoutes = true, .timeScale = 0.01})
    {
    }
    void SetUp() override
    {
        ProviderTest::SetUp();
        fake_service::seedVoiceRooms(m_service);
        m_rooms = fake_service::installRtcRoutes(m_service);
        ASSERT_NE(m_rooms, nullptr);
    }
    void control(const QString &path, const Json &body)
    {
        QNetworkRequest request(QUrl(m_base + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(m_network.post(request, json_qt::dumpBytes(body)));
        ASSERT_TRUE(test_support::waitFor([&] { return reply->isFinished(); }));
        ASSERT_EQ(reply->error(), QNetworkReply::NoError);
    }

    rtc_standin::RoomServer *m_rooms = nullptr;
    QNetworkAccessManager m_network;
};

TEST_F(TrtcOverTheTestService, JoinsTheSignedRoomAndHearsItsSimulatedSpeaker)
{
    Client client(QStringLiteral("10001"), m_rooms->url());
    QHash<QString, double> levels;
    QObject::connect(&client.engine, &zeph::RTCMixin::userVoiceVolumeChanged, &m_context,
                     [&](const zeph::VoiceVolumeChangedEvent &e) { levels.insert(e.data); });
    ASSERT_TRUE(test_support::runTask(client.engine.enterRoom(QStringLiteral("v1"), QStringLiteral("20001")), std::chrono::seconds(10)));
    ASSERT_TRUE(test_support::waitFor([&] { return client.engine.allUserIds() == QSet<QString>{"10002", "10003"}; }));
    ASSERT_TRUE(test_support::waitFor([&] { return levels.value("10002") > 0.01; }, std::chrono::seconds(5)));
    test_support::runTask(client.engine.leaveRoom());

    // A signature answer without an integer application id joins nothing.
    control(QStringLiteral("/__fake/rtc/config"), Json{{"appId", "1400000001"}});
    m_toasts.clear();
    client.statuses.clear();
    EXPECT_FALSE(test_support::runTask(client.engine.enterRoom(QStringLiteral("v1"), QStringLiteral("20001"))));
    EXPECT_EQ(m_toasts.filter(QStringLiteral("语音服务不可用")).size(), 1) << m_toasts.join('|').toStdString();
    EXPECT_EQ(client.statuses, (QList<ConnectionStatus>{ConnectionStatus::connecting, ConnectionStatus::failed}));
    EXPECT_EQ(m_rooms->members("v1"), (QStringList{"10002", "10003"}));
}

} // namespace
