#include "rtc_standin/audio_frames.h"
#include "rtc_standin/room_server.h"
#include "rtc_standin/test_control.h"
#include "rtc_standin/trtc_device_manager.h"
#include "rtc_standin/trtc_sdk.h"

#include "support/async_test.h"
#include "timing/durations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QThread>

#include <memory>

namespace rtc_standin {
namespace {

using namespace std::chrono_literals;
using test_support::flushPosted;
using test_support::waitFor;

constexpr int kAppId = 1400000001;

struct Event {
    QString kind;
    Json payload;
};

/// One client: an SDK instance and every callback it raised.
struct Peer {
    std::unique_ptr<TrtcSdk> sdk{test_control::createPeer()};
    QList<Event> events;
    bool offThread = false;  // a callback reached the listener off the UI thread

    explicit Peer(const QUrl &server)
    {
        sdk->setRoomServerUrl(server.toString());
        sdk->registerListener([this](const QString &kind, const Json &payload) {
            offThread = offThread || QThread::currentThread() != QCoreApplication::instance()->thread();
            events.push_back({kind, payload});
        });
        sdk->getDeviceManager()->setCurrentDevice(device_type::kMicrophone, QString::fromLatin1(kToneDeviceId));
    }

    int enter(const QString &userId, const QString &signature, const QString &room = QStringLiteral("v1"))
    {
        TrtcParams params;
        params.sdkAppId = kAppId;
        params.userId = userId;
        params.userSig = signature;
        params.strRoomId = room;
        QFuture<int> result = sdk->enterRoom(params, scene::kAudioCall);
        if (!waitFor([&result] { return result.isFinished(); }, 10s)) {
            return 0;
        }
        return result.result();
    }

    void speak()
    {
        sdk->startLocalAudio(audio_quality::kDefault);
        sdk->setAudioCaptureVolume(100);
        sdk->enableAudioVolumeEvaluation(200);
    }

    [[nodiscard]] QList<Event> named(const char *kind) const
    {
        QList<Event> found;
        for (const Event &event : events) {
            if (event.kind == QLatin1String(kind)) {
                found.push_back(event);
            }
        }
        return found;
    }

    /// The volumes reported for `userId` ("" is the own level), in order.
    [[nodiscard]] QList<int> volumesOf(const QString &userId) const
    {
        QList<int> volumes;
        for (const Event &event : named(callback::kUserVoiceVolume)) {
            for (const Json &entry : event.payload["userVolumes"]) {
                if (json_qt::textOr(entry, "userId") == userId) {
                    volumes.push_back(static_cast<int>(json_qt::intOr(entry, "volume")));
                }
            }
        }
        return volumes;
    }

    [[nodiscard]] bool has(const char *kind, const Json &payload) const
    {
        const QList<Event> found = named(kind);
        return std::any_of(found.begin(), found.end(), [&payload](const Event &event) { return event.payload == payload; });
    }
};

class RtcStandinTest : public ::testing::Test {
protected:
    // The tone's second and the server's waits are shortened; the audio clock is not.
    timing::ScopedTimeScale scale{0.1};
    RoomServer server;

    void SetUp() override { ASSERT_TRUE(server.listen()); }

    QString sign(const QString &userId, const QString &room = QStringLiteral("v1"))
    {
        return server.issueSignature(kAppId, userId, room);
    }

    /// Two clients in "v1", both speaking the tone.
    void joinBoth(Peer &a, Peer &b)
    {
        ASSERT_GT(a.enter(QStringLiteral("10001"), sign(QStringLiteral("10001"))), 0);
        ASSERT_GT(b.enter(QStringLiteral("10002"), sign(QStringLiteral("10002"))), 0);
        a.speak();
        b.speak();
    }
};

TEST_F(RtcStandinTest, TwoClientsInOneRoomSeeAndHearEachOther)
{
    Peer a(server.url());
    Peer b(server.url());
    joinBoth(a, b);

    ASSERT_TRUE(waitFor([&] { return a.has(callback::kRemoteUserEnterRoom, "10002"); }));
    ASSERT_TRUE(waitFor([&] { return b.has(callback::kRemoteUserEnterRoom, "10001"); }));
    EXPECT_EQ(server.members(QStringLiteral("v1")), (QStringList{QStringLiteral("10001"), QStringLiteral("10002")}));
    // Volumes are 0..100: above 1 is above the talking threshold of 0.01.
    ASSERT_TRUE(waitFor([&] { return !a.volumesOf(QStringLiteral("10002")).isEmpty() && a.volumesOf(QStringLiteral("10002")).last() > 1; }));
    ASSERT_TRUE(waitFor([&] { return !b.volumesOf(QStringLiteral("10001")).isEmpty() && b.volumesOf(QStringLiteral("10001")).last() > 1; }));
    EXPECT_TRUE(waitFor([&] { return !a.volumesOf(QString()).isEmpty() && a.volumesOf(QString()).last() > 1; }));

    b.sdk->exitRoom();
    ASSERT_TRUE(waitFor([&] { return a.has(callback::kRemoteUserLeaveRoom, Json{{"userId", "10002"}, {"reason", 0}}); }));
    EXPECT_TRUE(waitFor([&] { return b.has(callback::kExitRoom, 0); }));
    EXPECT_EQ(server.members(QStringLiteral("v1")), QStringList{QStringLiteral("10001")});
    EXPECT_FALSE(a.offThread || b.offThread) << "callbacks reach the listener on the UI thread";
}

TEST_F(RtcStandinTest, CaptureVolumeZeroAndMutingSilenceWhatPeersHearButNotTheOwnLevel)
{
    struct Case {
        const char *what;
        std::function<void(TrtcSdk &)> silence;
        bool peerHearsSomething;
    };
    const Case cases[] = {
        {"capture volume 0", [](TrtcSdk &sdk) { sdk.setAudioCaptureVolume(0); }, false},
        {"muted", [](TrtcSdk &sdk) { sdk.muteLocalAudio(true); }, false},
        {"capture volume 0 with the loopback on", [](TrtcSdk &sdk) {
             sdk.setAudioCaptureVolume(0);
             sdk.startSystemAudioLoopback(QStringLiteral("/usr/bin/player"));
             sdk.setSystemAudioLoopbackVolume(100);
         }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Peer a(server.url());
        Peer b(server.url());
        joinBoth(a, b);
        ASSERT_TRUE(waitFor([&] { return !a.volumesOf(QStringLiteral("10002")).isEmpty() && a.volumesOf(QStringLiteral("10002")).last() > 1; }));

        c.silence(*b.sdk);
        ASSERT_TRUE(flushPosted());
        // Frames already on their way may still count in the next two readings.
        const qsizetype from = a.volumesOf(QStringLiteral("10002")).size() + 2;
        const qsizetype ownFrom = b.volumesOf(QString()).size() + 2;
        ASSERT_TRUE(waitFor([&] { return a.volumesOf(QStringLiteral("10002")).size() >= from + 4 && b.volumesOf(QString()).size() >= ownFrom + 4; }));
        for (int level : a.volumesOf(QStringLiteral("10002")).mid(from, 4)) {
            if (c.peerHearsSomething) {
                EXPECT_GT(level, 1);
            } else {
                EXPECT_EQ(level, 0);
            }
        }
        for (int level : b.volumesOf(QString()).mid(ownFrom, 4)) {
            EXPECT_GT(level, 1) << "the own level is read before the capture volume";
        }
        EXPECT_GT(test_control::lastOwnLevel(b.sdk.get()), 1);
        a.sdk->exitRoom();
        b.sdk->exitRoom();
        ASSERT_TRUE(waitFor([&] { return server.members(QStringLiteral("v1")).isEmpty(); }));
    }
}

TEST_F(RtcStandinTest, CustomMessagesArriveInOrderWithTheSender)
{
    Peer a(server.url());
    Peer b(server.url());
    joinBoth(a, b);
    for (const char *data : {"1", "0", "1"}) {
        EXPECT_TRUE(a.sdk->sendCustomCmdMsg(0, QString::fromLatin1(data), true, true));
    }
    ASSERT_TRUE(waitFor([&] { return b.named(callback::kRecvCustomCmdMsg).size() == 3; }));
    QStringList messages;
    for (const Event &event : b.named(callback::kRecvCustomCmdMsg)) {
        EXPECT_EQ(json_qt::textOr(event.payload, "userId"), QStringLiteral("10001"));
        EXPECT_EQ(json_qt::intOr(event.payload, "cmdID", -1), 0);
        messages.push_back(json_qt::textOr(event.payload, "message"));
    }
    EXPECT_EQ(messages, (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_TRUE(a.named(callback::kRecvCustomCmdMsg).isEmpty()) << "a message does not come back to its sender";

    Peer outside(server.url());
    EXPECT_FALSE(outside.sdk->sendCustomCmdMsg(0, QStringLiteral("1"), true, true));
}

TEST_F(RtcStandinTest, ABrokenConnectionIsLostAndRecoveredWithoutPeersSeeingALeave)
{
    for (const bool fromServer : {false, true}) {
        SCOPED_TRACE(fromServer ? "dropped by the server" : "dropped by the client");
        Peer a(server.url());
        Peer b(server.url());
        joinBoth(a, b);
        ASSERT_TRUE(waitFor([&] { return b.has(callback::kRemoteUserEnterRoom, "10001"); }));

        if (fromServer) {
            server.dropConnections(QStringLiteral("v1"));
        } else {
            test_control::dropConnection(a.sdk.get());
        }
        ASSERT_TRUE(waitFor([&] { return a.has(callback::kConnectionRecovery, nullptr); }));
        QStringList order;
        for (const Event &event : a.events) {
            if (event.kind == QLatin1String(callback::kConnectionLost) || event.kind == QLatin1String(callback::kTryToReconnect)
                || event.kind == QLatin1String(callback::kConnectionRecovery)) {
                order.push_back(event.kind);
            }
        }
        EXPECT_EQ(order, (QStringList{QString::fromLatin1(callback::kConnectionLost), QString::fromLatin1(callback::kTryToReconnect),
                                      QString::fromLatin1(callback::kConnectionRecovery)}));
        if (fromServer) {
            ASSERT_TRUE(waitFor([&] { return b.has(callback::kConnectionRecovery, nullptr); }));
        }
        // Sound flows again after the recovery.
        const qsizetype from = a.volumesOf(QStringLiteral("10002")).size();
        EXPECT_TRUE(waitFor([&] { return a.volumesOf(QStringLiteral("10002")).mid(from).contains(50); }));
        EXPECT_TRUE(b.named(callback::kRemoteUserLeaveRoom).isEmpty());
        EXPECT_EQ(server.members(QStringLiteral("v1")), (QStringList{QStringLiteral("10001"), QStringLiteral("10002")}));
        a.sdk->exitRoom();
        b.sdk->exitRoom();
        ASSERT_TRUE(waitFor([&] { return server.members(QStringLiteral("v1")).isEmpty(); }));
    }
}

TEST_F(RtcStandinTest, AClientThatNeverComesBackLeavesAndASecondJoinOfTheSameUserTakesOver)
{
    Peer b(server.url());
    {
        Peer a(server.url());
        joinBoth(a, b);
        ASSERT_TRUE(waitFor([&] { return b.has(callback::kRemoteUserEnterRoom, "10001"); }));
    }
    // The connection broke without a leave: the member stays for a grace period, then leaves.
    ASSERT_TRUE(waitFor([&] { return b.has(callback::kRemoteUserLeaveRoom, Json{{"userId", "10001"}, {"reason", 0}}); }, 10s));

    Peer first(server.url());
    Peer second(server.url());
    ASSERT_GT(first.enter(QStringLiteral("10003"), sign(QStringLiteral("10003"))), 0);
    ASSERT_GT(second.enter(QStringLiteral("10003"), sign(QStringLiteral("10003"))), 0);
    ASSERT_TRUE(waitFor([&] { return first.has(callback::kExitRoom, 2); }));
    EXPECT_FALSE(first.named(callback::kError).isEmpty());
    EXPECT_FALSE(first.sdk->isInRoom());
    EXPECT_TRUE(second.sdk->isInRoom());
    EXPECT_EQ(b.named(callback::kRemoteUserEnterRoom).size(), 2) << "10001 and 10003 once each";
    EXPECT_EQ(server.members(QStringLiteral("v1")), (QStringList{QStringLiteral("10002"), QStringLiteral("10003")}));
}

TEST_F(RtcStandinTest, OnlyAFreshSignatureOfTheSameUserAndRoomIsAdmitted)
{
    const QString used = sign(QStringLiteral("10001"));
    {
        Peer first(server.url());
        ASSERT_GT(first.enter(QStringLiteral("10001"), used), 0);
        first.sdk->exitRoom();
        ASSERT_TRUE(waitFor([&] { return server.members(QStringLiteral("v1")).isEmpty(); }));
    }
    struct Case {
        const char *what;
        QString userId;
        QString signature;
        QString room;
    };
    const Case cases[] = {
        {"forged", QStringLiteral("10001"), QStringLiteral("not-a-signature"), QStringLiteral("v1")},
        {"reused", QStringLiteral("10001"), used, QStringLiteral("v1")},
        {"someone else's", QStringLiteral("10003"), sign(QStringLiteral("10001")), QStringLiteral("v1")},
        {"for another room", QStringLiteral("10001"), sign(QStringLiteral("10001"), QStringLiteral("v2")), QStringLiteral("v1")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Peer peer(server.url());
        EXPECT_EQ(peer.enter(c.userId, c.signature, c.room), error::kSignatureRefused);
        EXPECT_TRUE(peer.has(callback::kEnterRoom, error::kSignatureRefused));
        EXPECT_FALSE(peer.sdk->isInRoom());
        EXPECT_TRUE(server.members(c.room).isEmpty());
    }
}

TEST_F(RtcStandinTest, EnterFailsWithoutAServerOrParametersOrWhenTold)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl nowhere(QStringLiteral("ws://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();

    Peer noServer(nowhere);
    EXPECT_EQ(noServer.enter(QStringLiteral("10001"), sign(QStringLiteral("10001"))), error::kNoServer);

    Peer noSignature(server.url());
    EXPECT_EQ(noSignature.enter(QStringLiteral("10001"), QString()), error::kInvalidParameters);

    Peer injected(server.url());
    test_control::failNextEnter(injected.sdk.get(), -7);
    EXPECT_EQ(injected.enter(QStringLiteral("10001"), sign(QStringLiteral("10001"))), -7);
    EXPECT_GT(injected.enter(QStringLiteral("10001"), sign(QStringLiteral("10001"))), 0) << "only the next enter fails";

    Peer refused(server.url());
    server.refuseNextJoin(-9);
    EXPECT_EQ(refused.enter(QStringLiteral("10002"), sign(QStringLiteral("10002"))), -9);
}

TEST_F(RtcStandinTest, SimulatedMembersJoinSpeakAndSendMessages)
{
    server.addSimulatedMember(QStringLiteral("v1"), QStringLiteral("10003"));
    Peer a(server.url());
    ASSERT_GT(a.enter(QStringLiteral("10001"), sign(QStringLiteral("10001"))), 0);
    a.speak();
    ASSERT_TRUE(waitFor([&] { return a.has(callback::kRemoteUserEnterRoom, "10003"); }));

    server.setSpeaking(QStringLiteral("v1"), QStringLiteral("10003"), true);
    ASSERT_TRUE(waitFor([&] { return a.volumesOf(QStringLiteral("10003")).contains(50); }));
    EXPECT_TRUE(waitFor([&] {
        const Json state = server.roomState(QStringLiteral("v1"));
        for (const Json &member : state["members"]) {
            if (json_qt::textOr(member, "userId") == QLatin1String("10003") && json_qt::intOr(member, "level") > 0) {
                return true;
            }
        }
        return false;
    }));

    server.sendCustom(QStringLiteral("v1"), QStringLiteral("10003"), 0, QStringLiteral("1"));
    ASSERT_TRUE(waitFor([&] { return !a.named(callback::kRecvCustomCmdMsg).isEmpty(); }));
    EXPECT_EQ(json_qt::textOr(a.named(callback::kRecvCustomCmdMsg).first().payload, "message"), QStringLiteral("1"));

    server.removeSimulatedMember(QStringLiteral("v1"), QStringLiteral("10003"));
    EXPECT_TRUE(waitFor([&] { return a.has(callback::kRemoteUserLeaveRoom, Json{{"userId", "10003"}, {"reason", 0}}); }));
}

TEST_F(RtcStandinTest, TheCallLogKeepsCallsInOrderWithoutTheSignature)
{
    Peer a(server.url());
    const QString signature = sign(QStringLiteral("10001"));
    test_control::clearCallLog(a.sdk.get());
    a.sdk->startSpeedTest(kAppId, QStringLiteral("10001"), signature);
    ASSERT_GT(a.enter(QStringLiteral("10001"), signature), 0);
    EXPECT_TRUE(a.sdk->callExperimentalAPI(QStringLiteral(R"({"api":"setFramework","params":{"framework":7,"component":2}})")));
    EXPECT_FALSE(a.sdk->callExperimentalAPI(QStringLiteral("not json")));
    EXPECT_FALSE(a.sdk->callExperimentalAPI(QStringLiteral(R"({"api":"noSuchCall","params":{}})")));

    QStringList calls;
    for (const CallRecord &record : test_control::callLog(a.sdk.get())) {
        calls.push_back(record.call);
        EXPECT_FALSE(json_qt::dump(record.args).contains(signature)) << record.call.toStdString();
    }
    EXPECT_EQ(calls, (QStringList{QStringLiteral("startSpeedTest"), QStringLiteral("enterRoom"), QStringLiteral("callExperimentalAPI"),
                                  QStringLiteral("callExperimentalAPI"), QStringLiteral("callExperimentalAPI")}));
    const Json enter = test_control::callsNamed(a.sdk.get(), QStringLiteral("enterRoom")).first().args;
    EXPECT_EQ(enter["strRoomId"], "v1");
    EXPECT_EQ(enter["scene"], scene::kAudioCall);
    EXPECT_EQ(enter["userSig"], "<hidden>");
    EXPECT_EQ(test_control::callsNamed(a.sdk.get(), QStringLiteral("callExperimentalAPI")).first().args["params"]["framework"], 7);
    // The speed test started before the join reports the round trip once in the room.
    EXPECT_TRUE(waitFor([&] { return !a.named(callback::kSpeedTest).isEmpty(); }));
    EXPECT_GE(json_qt::intOr(a.named(callback::kSpeedTest).first().payload["currentResult"], "rtt", -1), 0);
}

// A client never reads the call log, so it keeps none; a test that does keeps the recent calls
// however long it runs.
TEST_F(RtcStandinTest, TheCallLogIsKeptOnlyWhenAskedAndOnlyItsRecentPart)
{
    Peer a(server.url());
    test_control::clearCallLog(a.sdk.get());
    qunsetenv("RTC_STANDIN_CALL_LOG");
    a.sdk->setAudioPlayoutVolume(50);
    qputenv("RTC_STANDIN_CALL_LOG", "1");
    EXPECT_TRUE(test_control::callLog(a.sdk.get()).isEmpty()) << "a call was logged with the log off";

    constexpr int kCalls = 4096 + 200;
    for (int i = 1; i <= kCalls; ++i) {
        a.sdk->setAudioPlayoutVolume(i);
    }
    const QList<CallRecord> calls = test_control::callLog(a.sdk.get());
    EXPECT_GE(calls.size(), 2048);
    EXPECT_LE(calls.size(), 4096);
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.last().args["volume"], kCalls) << "the newest call is the one kept";
}

TEST_F(RtcStandinTest, TheRoundTripShowsTheServersDelayAlsoAfterMovingToAnotherRoom)
{
    Peer a(server.url());
    server.setExtraDelay(150);
    a.sdk->startSpeedTest(kAppId, QStringLiteral("10001"), QString());
    ASSERT_GT(a.enter(QStringLiteral("10001"), sign(QStringLiteral("10001"))), 0);
    ASSERT_TRUE(waitFor([&] { return !a.named(callback::kSpeedTest).isEmpty(); }));
    EXPECT_GE(json_qt::intOr(a.named(callback::kSpeedTest).first().payload["currentResult"], "rtt", -1), 150);

    // Entering another room without leaving first keeps the speed test of the new join.
    a.sdk->startSpeedTest(kAppId, QStringLiteral("10001"), QString());
    ASSERT_GT(a.enter(QStringLiteral("10001"), sign(QStringLiteral("10001"), QStringLiteral("v2")), QStringLiteral("v2")), 0);
    EXPECT_TRUE(a.has(callback::kExitRoom, 0));
    const qsizetype before = a.named(callback::kSpeedTest).size();
    EXPECT_TRUE(waitFor([&] { return a.named(callback::kSpeedTest).size() > before; }));
    EXPECT_EQ(server.members(QStringLiteral("v2")), QStringList{QStringLiteral("10001")});
    EXPECT_TRUE(server.members(QStringLiteral("v1")).isEmpty());
}

TEST_F(RtcStandinTest, MicrophonesListTheToneAndTheDefaultFirst)
{
    Peer a(server.url());
    TrtcDeviceManager *devices = a.sdk->getDeviceManager();
    const auto ids = [&](int type) {
        QStringList list;
        const Json answer = devices->getDevicesList(type).result();
        for (const Json &device : answer["deviceList"]) {
            list.push_back(json_qt::textOr(device, "deviceId"));
        }
        return list;
    };
    test_control::setDevices(a.sdk.get(), device_type::kMicrophone, {});
    EXPECT_EQ(ids(device_type::kMicrophone), QStringList{QString::fromLatin1(kToneDeviceId)});
    EXPECT_EQ(devices->currentDeviceId(device_type::kMicrophone), QString::fromLatin1(kToneDeviceId)) << "the tone is the default when alone";

    test_control::setDevices(a.sdk.get(), device_type::kMicrophone, {{QStringLiteral("mic-a"), QStringLiteral("A")}, {QStringLiteral("mic-b"), QStringLiteral("B")}});
    EXPECT_EQ(ids(device_type::kMicrophone), (QStringList{QStringLiteral("mic-a"), QStringLiteral("mic-b"), QString::fromLatin1(kToneDeviceId)}));
    EXPECT_EQ(devices->currentDeviceId(device_type::kMicrophone), QStringLiteral("mic-a"));
    devices->setCurrentDevice(device_type::kMicrophone, QStringLiteral("mic-b"));
    EXPECT_EQ(devices->currentDeviceId(device_type::kMicrophone), QStringLiteral("mic-b"));
    devices->setCurrentDevice(device_type::kMicrophone, QStringLiteral("no-such-mic"));
    EXPECT_EQ(devices->currentDeviceId(device_type::kMicrophone), QStringLiteral("mic-b"));
    EXPECT_TRUE(waitFor([&] { return !a.named(callback::kWarning).isEmpty(); }));
    EXPECT_TRUE(ids(7).isEmpty());

    EXPECT_FALSE(devices->getCurrentDeviceMute(device_type::kMicrophone).result());
    devices->setCurrentDeviceMute(device_type::kMicrophone, true);
    EXPECT_TRUE(devices->getCurrentDeviceMute(device_type::kMicrophone).result());
}

TEST_F(RtcStandinTest, TheMicrophoneTestReportsTheInputLevel)
{
    Peer a(server.url());
    a.sdk->getDeviceManager()->startMicDeviceTest(200);
    ASSERT_TRUE(waitFor([&] { return a.has(callback::kTestMicVolume, 50); }));
    a.sdk->getDeviceManager()->stopMicDeviceTest();
}

TEST(RtcStandinAudio, FramesRoundTripAndShortOnesAreRefused)
{
    const QByteArray payload = audio::ToneGenerator().nextFrame();
    const auto down = audio::decodeDownlink(audio::encodeDownlink(QStringLiteral("语音10001"), 42, payload));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->userId, QStringLiteral("语音10001"));
    EXPECT_EQ(down->sequence, 42u);
    EXPECT_EQ(down->payload, payload);
    const auto up = audio::decodeUplink(audio::encodeUplink(7, payload));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->sequence, 7u);
    EXPECT_EQ(up->payload, payload);
    for (const QByteArray &bad : {QByteArray(), QByteArray("\x00", 1), QByteArray("\x00\x05" "ab", 4), QByteArray("\x00\x01" "a\x00\x00", 5)}) {
        EXPECT_FALSE(audio::decodeDownlink(bad));
    }
    EXPECT_FALSE(audio::decodeUplink(QByteArray("abc")));
    EXPECT_EQ(audio::peakLevel(payload), 50);
    QByteArray silenced = payload;
    audio::scale(silenced, 0);
    EXPECT_EQ(audio::peakLevel(silenced), 0);
    QByteArray loud = payload;
    audio::scale(loud, 200);
    EXPECT_EQ(audio::peakLevel(loud), 100);
}

} // namespace
} // namespace rtc_standin
