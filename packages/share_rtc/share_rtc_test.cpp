#include "share_rtc/frame_codec.h"
#include "share_rtc/rtc_engine.h"
#include "share_rtc/share_token.h"
#include "share_rtc/share_test_control.h"

#include "rtc_standin/room_server.h"

#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QCryptographicHash>
#include <QtEndian>
#include <QWebSocket>

namespace share_rtc {
namespace {

using namespace std::chrono_literals;
using test_support::flushPosted;
using test_support::waitFor;

constexpr qint64 kDisplayId = 0x100000000;
constexpr qint64 kWindowId = 0x400001;

struct StateEvent {
    VideoSourceType source;
    LocalVideoStreamState state;
    LocalVideoStreamReason reason;
};

/// One engine with every state event it raised.
struct Peer {
    std::shared_ptr<RtcEngine> engine = createAgoraRtcEngine();
    std::shared_ptr<RtcEngineEventHandler> handler = std::make_shared<RtcEngineEventHandler>();
    QList<StateEvent> states;
    QList<qint64> joinedUids;
    int joins = 0;

    Peer()
    {
        handler->onLocalVideoStateChanged = [this](VideoSourceType s, LocalVideoStreamState st, LocalVideoStreamReason r) { states.append({s, st, r}); };
        handler->onJoinChannelSuccess = [this](const RtcConnection &, int) { ++joins; };
        handler->onUserJoined = [this](const RtcConnection &, qint64 uid, int) { joinedUids.append(uid); };
        engine->registerEventHandler(handler);
        RtcEngineContext context;
        context.appId = QStringLiteral("app");
        context.channelProfile = ChannelProfileType::channelProfileLiveBroadcasting;
        engine->initialize(context).waitForFinished();
    }

    /// True when the call finished without an error; `code` gets the failure's result code.
    static bool succeeded(QFuture<void> future, int *code = nullptr)
    {
        if (!waitFor([&future] { return future.isFinished(); }, 10s)) {
            return false;
        }
        try {
            future.waitForFinished();
            return true;
        } catch (const RtcError &error) {
            if (code != nullptr) {
                *code = error.code();
            }
            return false;
        }
    }

    bool join(const QString &channel, qint64 uid, bool send, const QString &signature = {})
    {
        return succeeded(engine->joinChannel(makeShareToken(send, signature), channel, uid, ChannelMediaOptions{}));
    }

    [[nodiscard]] bool sawState(LocalVideoStreamState state) const
    {
        return std::any_of(states.begin(), states.end(), [state](const StateEvent &e) { return e.state == state; });
    }
};

QImage picture(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

ScreenCaptureParameters params720(int fps = 15)
{
    ScreenCaptureParameters params;
    params.dimensions = {1280, 720};
    params.frameRate = fps;
    return params;
}

class ShareRtcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setRelayServer(QUrl());
        test_control::setScriptedSources({
            {ScreenCaptureSourceType::screencapturesourcetypeScreen, kDisplayId, QStringLiteral("screen-0"), {}, picture(1920, 1200, Qt::darkBlue)},
            {ScreenCaptureSourceType::screencapturesourcetypeWindow, kWindowId, QStringLiteral("共享测试窗口"), QStringLiteral("/usr/bin/editor"),
             picture(800, 600, Qt::darkGreen)},
        });
    }
    void TearDown() override
    {
        test_control::holdGrabs(false);
        test_control::setScriptedSources({});
        setRelayServer(QUrl());
    }
};

TEST_F(ShareRtcTest, CallRecordHidesTheTokenButNamesItsRoleAndDigest)
{
    Peer peer;
    test_control::clearCallLog(peer.engine.get());
    ChannelMediaOptions options;
    options.publishScreenTrack = true;
    options.autoSubscribeVideo = false;
    options.clientRoleType = ClientRoleType::clientRoleBroadcaster;
    const QString token = makeShareToken(true, QStringLiteral("sig-123"));
    ASSERT_TRUE(Peer::succeeded(peer.engine->joinChannel(token, QStringLiteral("v1"), 10001, options)));

    const QList<CallRecord> joins = test_control::callsNamed(peer.engine.get(), QStringLiteral("joinChannel"));
    ASSERT_EQ(joins.size(), 1);
    const Json &args = joins.first().args;
    EXPECT_EQ(args["token"], "<hidden>");
    EXPECT_EQ(args["tokenRole"], "SEND");
    EXPECT_EQ(args["tokenDigest"], QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex().left(12).toStdString());
    EXPECT_EQ(args["channelId"], "v1");
    EXPECT_EQ(args["uid"], 10001);
    EXPECT_EQ(args["options"], (Json{{"publishScreenTrack", true}, {"autoSubscribeVideo", false}, {"clientRoleType", 1}}));
    for (const CallRecord &record : test_control::callLog(peer.engine.get())) {
        EXPECT_EQ(QString::fromStdString(record.args.dump()).indexOf(QStringLiteral("sig-123")), -1) << record.call.toStdString();
    }
    EXPECT_TRUE(waitFor([&peer] { return peer.joins == 1; }));
}

// A client never reads the call log, so it keeps none; a test that does keeps the recent calls
// however long it runs.
TEST_F(ShareRtcTest, TheCallLogIsKeptOnlyWhenAskedAndOnlyItsRecentPart)
{
    Peer peer;
    test_control::clearCallLog(peer.engine.get());
    qunsetenv("SHARE_RTC_CALL_LOG");
    (void)peer.engine->muteRemoteAudioStream(7, true);
    qputenv("SHARE_RTC_CALL_LOG", "1");
    EXPECT_TRUE(test_control::callLog(peer.engine.get()).isEmpty()) << "a call was logged with the log off";

    constexpr int kCalls = 4096 + 200;
    for (int uid = 1; uid <= kCalls; ++uid) {
        (void)peer.engine->muteRemoteAudioStream(uid, true);
    }
    const QList<CallRecord> calls = test_control::callLog(peer.engine.get());
    EXPECT_GE(calls.size(), 2048);
    EXPECT_LE(calls.size(), 4096);
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.last().args["uid"], kCalls) << "the newest call is the one kept";
}

TEST_F(ShareRtcTest, AwaitedCallsFailWithTheirResultCode)
{
    Peer peer;
    int code = 0;
    EXPECT_FALSE(Peer::succeeded(peer.engine->joinChannel(QStringLiteral("not a token"), QStringLiteral("v1"), 1, {}), &code));
    EXPECT_EQ(code, error::kInvalidToken);
    EXPECT_FALSE(Peer::succeeded(peer.engine->adjustPlaybackSignalVolume(201), &code));
    EXPECT_EQ(code, error::kInvalidArgument);
    EXPECT_FALSE(Peer::succeeded(peer.engine->setParameters(QStringLiteral("{broken")), &code));
    EXPECT_EQ(code, error::kInvalidArgument);
    test_control::failNext(peer.engine.get(), QStringLiteral("leaveChannel"), -42);
    EXPECT_FALSE(Peer::succeeded(peer.engine->leaveChannel(), &code));
    EXPECT_EQ(code, -42);
    EXPECT_TRUE(Peer::succeeded(peer.engine->leaveChannel()));

    ASSERT_TRUE(Peer::succeeded(peer.engine->release()));
    EXPECT_FALSE(Peer::succeeded(peer.engine->muteLocalAudioStream(true), &code));
    EXPECT_EQ(code, error::kNotInitialized);
}

TEST_F(ShareRtcTest, SoundSettingsAreKeptPerEngine)
{
    Peer a;
    Peer b;
    ASSERT_TRUE(Peer::succeeded(a.engine->adjustLoopbackSignalVolume(37)));
    ASSERT_TRUE(Peer::succeeded(a.engine->muteLocalAudioStream(true)));
    ASSERT_TRUE(Peer::succeeded(a.engine->enableLoopbackRecording(true)));
    ASSERT_TRUE(Peer::succeeded(b.engine->adjustPlaybackSignalVolume(150)));
    EXPECT_EQ(a.engine->loopbackSignalVolume(), 37);
    EXPECT_TRUE(a.engine->isLocalAudioMuted());
    EXPECT_TRUE(a.engine->isLoopbackRecordingEnabled());
    EXPECT_EQ(a.engine->playbackSignalVolume(), 100);
    EXPECT_EQ(b.engine->playbackSignalVolume(), 150);
    EXPECT_FALSE(b.engine->isLocalAudioMuted());
    EXPECT_FALSE(b.engine->isLoopbackRecordingEnabled());
}

TEST_F(ShareRtcTest, ListingGivesScriptedSourcesAsBgraFittedIntoTheSizesAsked)
{
    Peer peer;
    QFuture<QList<ScreenCaptureSourceInfo>> listing = peer.engine->getScreenCaptureSources({1145, 640}, {50, 50}, true);
    ASSERT_TRUE(waitFor([&listing] { return listing.isFinished(); }));
    const QList<ScreenCaptureSourceInfo> sources = listing.result();
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources[0].type, ScreenCaptureSourceType::screencapturesourcetypeScreen);
    EXPECT_EQ(sources[0].sourceId, kDisplayId);
    EXPECT_EQ(sources[0].thumbImage.width, 1024);  // 1920×1200 fitted into 1145×640
    EXPECT_EQ(sources[0].thumbImage.height, 640);
    EXPECT_EQ(sources[0].thumbImage.buffer.size(), 1024 * 640 * 4);
    // Dark blue as B, G, R, A bytes.
    EXPECT_EQ(quint8(sources[0].thumbImage.buffer[0]), 0x80);
    EXPECT_EQ(quint8(sources[0].thumbImage.buffer[2]), 0x00);
    EXPECT_EQ(quint8(sources[0].thumbImage.buffer[3]), 0xff);
    EXPECT_EQ(sources[1].sourceName, QStringLiteral("共享测试窗口"));
    EXPECT_EQ(sources[1].iconImage.width, 50);
    EXPECT_LE(sources[1].iconImage.height, 50);

    QFuture<QList<ScreenCaptureSourceInfo>> windowsOnly = peer.engine->getScreenCaptureSources({1145, 640}, {50, 50}, false);
    ASSERT_TRUE(waitFor([&windowsOnly] { return windowsOnly.isFinished(); }));
    ASSERT_EQ(windowsOnly.result().size(), 1);
    EXPECT_NE(QString::fromStdString(sources[1].toJson().dump()).indexOf(QStringLiteral("\"width\":50")), -1);
}

TEST_F(ShareRtcTest, ListingBeforeInitializeFails)
{
    std::shared_ptr<RtcEngine> engine = createAgoraRtcEngine();
    QFuture<QList<ScreenCaptureSourceInfo>> listing = engine->getScreenCaptureSources({1145, 640}, {50, 50}, true);
    ASSERT_TRUE(waitFor([&listing] { return listing.isFinished(); }));
    EXPECT_THROW(listing.waitForFinished(), RtcError);
}

TEST_F(ShareRtcTest, AShareReachesAWatcherInThisProcessFittedToItsSize)
{
    Peer sharer;
    Peer watcher;
    ASSERT_TRUE(sharer.join(QStringLiteral("v1"), 501, true));
    ASSERT_TRUE(watcher.join(QStringLiteral("v1"), 502, false));
    ASSERT_TRUE(Peer::succeeded(watcher.engine->muteAllRemoteVideoStreams(true)));
    ASSERT_TRUE(Peer::succeeded(watcher.engine->muteRemoteVideoStream(501, false)));
    std::shared_ptr<FrameSink> view = watcher.engine->createRemoteVideoView(501, {QStringLiteral("v1"), 502});
    std::shared_ptr<FrameSink> preview = sharer.engine->createLocalVideoView();

    ASSERT_TRUE(Peer::succeeded(sharer.engine->startScreenCaptureByDisplayId(kDisplayId, {}, params720())));
    ASSERT_TRUE(waitFor([&view] { return view->frameCount() >= 3; }, 10s));
    EXPECT_EQ(view->latestImage().size(), QSize(1152, 720));  // 1920×1200 fitted into 1280×720
    EXPECT_EQ(preview->latestImage().size(), QSize(1152, 720));
    EXPECT_TRUE(waitFor([&sharer] { return sharer.sawState(LocalVideoStreamState::localVideoStreamStateEncoding); }));
    EXPECT_EQ(sharer.states.first().state, LocalVideoStreamState::localVideoStreamStateCapturing);
    EXPECT_EQ(sharer.states.first().source, VideoSourceType::videoSourceScreenPrimary);

    ASSERT_TRUE(Peer::succeeded(sharer.engine->stopScreenCapture()));
    ASSERT_TRUE(flushPosted());
    EXPECT_EQ(sharer.states.last().state, LocalVideoStreamState::localVideoStreamStateStopped);
    const test_control::FrameCounters counters = test_control::frameCounters(sharer.engine.get());
    EXPECT_LE(counters.sent + counters.dropped, counters.captured);
    EXPECT_GE(counters.sent, 3u);
}

TEST_F(ShareRtcTest, AStoppedPreviewPausesTheLocalViewWhileWatchersStillReceive)
{
    Peer sharer;
    Peer watcher;
    ASSERT_TRUE(sharer.join(QStringLiteral("v1"), 501, true));
    ASSERT_TRUE(watcher.join(QStringLiteral("v1"), 502, false));
    ASSERT_TRUE(Peer::succeeded(watcher.engine->muteRemoteVideoStream(501, false)));
    std::shared_ptr<FrameSink> view = watcher.engine->createRemoteVideoView(501, {QStringLiteral("v1"), 502});
    std::shared_ptr<FrameSink> preview = sharer.engine->createLocalVideoView();
    ASSERT_TRUE(Peer::succeeded(sharer.engine->startScreenCaptureByDisplayId(kDisplayId, {}, params720())));
    ASSERT_TRUE(waitFor([&preview] { return preview->frameCount() >= 1; }, 10s));

    ASSERT_TRUE(Peer::succeeded(sharer.engine->stopPreview(VideoSourceType::videoSourceScreenPrimary)));
    ASSERT_TRUE(flushPosted());
    const quint64 paused = preview->frameCount();
    const quint64 watched = view->frameCount();
    ASSERT_TRUE(waitFor([&] { return view->frameCount() >= watched + 3; }, 10s));
    EXPECT_EQ(preview->frameCount(), paused);

    ASSERT_TRUE(Peer::succeeded(sharer.engine->startPreview(VideoSourceType::videoSourceScreenPrimary)));
    EXPECT_TRUE(waitFor([&] { return preview->frameCount() > paused; }, 10s));
    ASSERT_TRUE(Peer::succeeded(sharer.engine->stopScreenCapture()));
}

TEST_F(ShareRtcTest, TheLaterOfMuteAllAndAPerUidCallWins)
{
    struct Case {
        const char *name;
        std::function<void(RtcEngine &)> calls;
        bool receives;
    };
    const QList<Case> cases{
        {"nothing muted", [](RtcEngine &) {}, true},
        {"all muted", [](RtcEngine &e) { e.muteAllRemoteVideoStreams(true); }, false},
        {"all muted, then the uid unmuted", [](RtcEngine &e) { e.muteAllRemoteVideoStreams(true); e.muteRemoteVideoStream(601, false); }, true},
        {"the uid unmuted, then all muted", [](RtcEngine &e) { e.muteRemoteVideoStream(601, false); e.muteAllRemoteVideoStreams(true); }, false},
        {"the uid muted, then all unmuted", [](RtcEngine &e) { e.muteRemoteVideoStream(601, true); e.muteAllRemoteVideoStreams(false); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test_control::SyntheticSharer sharer(QStringLiteral("mute-rule"), 601, {320, 180}, 30);
        Peer watcher;
        ASSERT_TRUE(watcher.join(QStringLiteral("mute-rule"), 602, false));
        c.calls(*watcher.engine);
        std::shared_ptr<FrameSink> view = watcher.engine->createRemoteVideoView(601, {QStringLiteral("mute-rule"), 602});
        // Frames keep arriving at the engine either way; what differs is whether they are shown.
        ASSERT_TRUE(waitFor([&] { return test_control::frameCounters(watcher.engine.get()).received >= 4; }, 10s));
        ASSERT_TRUE(flushPosted());
        EXPECT_EQ(view->frameCount() > 0, c.receives);
    }
}

TEST_F(ShareRtcTest, ACaptureUnderAWatchersTokenFails)
{
    Peer peer;
    ASSERT_TRUE(peer.join(QStringLiteral("v1"), 701, false));
    ASSERT_TRUE(Peer::succeeded(peer.engine->startScreenCaptureByDisplayId(kDisplayId, {}, params720())));
    ASSERT_TRUE(waitFor([&peer] { return !peer.states.isEmpty(); }));
    EXPECT_EQ(peer.states.first().state, LocalVideoStreamState::localVideoStreamStateFailed);
    ASSERT_TRUE(flushPosted());
    EXPECT_EQ(test_control::frameCounters(peer.engine.get()).captured, 0u);
}

TEST_F(ShareRtcTest, AWindowThatGoesAwayEndsItsCaptureWithStateThree)
{
    Peer peer;
    ASSERT_TRUE(peer.join(QStringLiteral("v1"), 801, true));
    ASSERT_TRUE(Peer::succeeded(peer.engine->startScreenCaptureByWindowId(kWindowId, {}, params720(30))));
    ASSERT_TRUE(waitFor([&peer] { return test_control::frameCounters(peer.engine.get()).captured > 0; }));
    test_control::removeScriptedSource(kWindowId);
    ASSERT_TRUE(waitFor([&peer] { return peer.sawState(LocalVideoStreamState::localVideoStreamStateFailed); }));
    EXPECT_EQ(peer.states.last().reason, LocalVideoStreamReason::localVideoStreamReasonScreenCaptureWindowClosed);
}

TEST_F(ShareRtcTest, AGrabThatWaitsLeavesTheEngineThreadFreeAndItsFrameComesLater)
{
    Peer peer;
    std::shared_ptr<FrameSink> preview = peer.engine->createLocalVideoView();
    test_control::holdGrabs(true);
    ASSERT_TRUE(Peer::succeeded(peer.engine->startScreenCaptureByDisplayId(kDisplayId, {}, params720(30))));
    // The first grab is under way and waits; what is posted to the engine's thread still runs.
    const bool free = flushPosted();
    test_control::captureNow(peer.engine.get());
    const bool stillFree = flushPosted();
    const quint64 capturedWhileHeld = test_control::frameCounters(peer.engine.get()).captured;
    test_control::holdGrabs(false);
    EXPECT_TRUE(free);
    EXPECT_TRUE(stillFree);
    EXPECT_EQ(capturedWhileHeld, 0u);
    EXPECT_TRUE(waitFor([&preview] { return preview->frameCount() >= 2; }, 10s));
    EXPECT_EQ(preview->latestImage().size(), QSize(1152, 720));
}

TEST_F(ShareRtcTest, AnEngineDestroyedWhileEncodingIsNotCalledBack)
{
    auto peer = std::make_unique<Peer>();
    ASSERT_TRUE(peer->join(QStringLiteral("v1"), 901, true));
    ASSERT_TRUE(Peer::succeeded(peer->engine->startScreenCaptureByDisplayId(kDisplayId, {}, params720(60))));
    ASSERT_TRUE(waitFor([&peer] { return test_control::frameCounters(peer->engine.get()).captured > 0; }));
    peer.reset();
    test_support::processEventsFor(100ms);  // encodes started before the engine went finish meanwhile
    SUCCEED();
}

TEST(ShareTokenTest, ReadsItsRoleAndSignature)
{
    struct Case {
        QString text;
        std::optional<bool> send;
        QString signature;
    };
    const QList<Case> cases{
        {QStringLiteral("SEND.abc"), true, QStringLiteral("abc")},
        {QStringLiteral("RECEIVE."), false, QString()},
        {QStringLiteral("RECEIVE.a.b"), false, QStringLiteral("a.b")},
        {QStringLiteral("send.abc"), std::nullopt, {}},
        {QStringLiteral("SEND"), std::nullopt, {}},
        {QString(), std::nullopt, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const std::optional<ShareToken> token = parseShareToken(c.text);
        ASSERT_EQ(token.has_value(), c.send.has_value());
        if (token) {
            EXPECT_EQ(token->send, *c.send);
            EXPECT_EQ(token->relaySignature, c.signature);
        }
    }
}

TEST(FrameCodecTest, RoundTripsAndRefusesWrongShapes)
{
    QImage scaled;
    const EncodedFrame frame = [&] {
        EncodedFrame f;
        f.index = 7;
        f.capturedMs = 123456789;
        QImage image = picture(64, 36, Qt::red);
        QBuffer buffer(&f.jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        f.width = 64;
        f.height = 36;
        return f;
    }();
    const QByteArray payload = encodeFramePayload(frame);
    const std::optional<EncodedFrame> decoded = decodeFramePayload(payload);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->index, 7u);
    EXPECT_EQ(decoded->capturedMs, 123456789);
    EXPECT_EQ(decodeFrameImage(*decoded).size(), QSize(64, 36));

    const auto withSize = [&](int w, int h) {
        QByteArray p = payload;
        qToBigEndian<quint16>(quint16(w), p.data() + 16);
        qToBigEndian<quint16>(quint16(h), p.data() + 18);
        return p;
    };
    EXPECT_FALSE(decodeFramePayload(payload.left(20)));        // no image bytes
    EXPECT_FALSE(decodeFramePayload("XSF1" + payload.mid(4)));  // wrong magic
    EXPECT_FALSE(decodeFramePayload(withSize(0, 36)));
    EXPECT_FALSE(decodeFramePayload(withSize(1921, 36)));
    EXPECT_FALSE(decodeFramePayload(withSize(64, 1081)));
    // A header that lies about the picture's size decodes to nothing.
    const std::optional<EncodedFrame> lying = decodeFramePayload(withSize(65, 36));
    ASSERT_TRUE(lying);
    EXPECT_TRUE(decodeFrameImage(*lying).isNull());
}

/// A relayed room: the voice stand-in's room server, as the test service hosts it.
class RelayTest : public ShareRtcTest {
protected:
    rtc_standin::RoomServer rooms;
    void SetUp() override
    {
        ShareRtcTest::SetUp();
        ASSERT_TRUE(rooms.listen());
        setRelayServer(rooms.url());
    }
    QString sign(qint64 uid, const QString &channel) { return rooms.issueSignature(kRelayAppId, QString::number(uid), channel); }
};

TEST_F(RelayTest, AShareReachesARelayedWatcherAndAnUndecodableFrameIsDroppedAndCounted)
{
    Peer sharer;
    Peer watcher;
    ASSERT_TRUE(sharer.join(QStringLiteral("v9"), 1001, true, sign(1001, QStringLiteral("v9"))));
    ASSERT_TRUE(watcher.join(QStringLiteral("v9"), 1002, false, sign(1002, QStringLiteral("v9"))));
    std::shared_ptr<FrameSink> view = watcher.engine->createRemoteVideoView(1001, {QStringLiteral("v9"), 1002});
    ASSERT_TRUE(Peer::succeeded(sharer.engine->startScreenCaptureByDisplayId(kDisplayId, {}, params720())));
    ASSERT_TRUE(waitFor([&view] { return view->frameCount() >= 2; }, 10s));
    EXPECT_EQ(view->latestImage().size(), QSize(1152, 720));
    ASSERT_TRUE(Peer::succeeded(sharer.engine->stopScreenCapture()));

    // A third member sends a payload that is not a frame, then a good one.
    QWebSocket raw;
    bool joined = false;
    QObject::connect(&raw, &QWebSocket::textMessageReceived, &raw, [&joined](const QString &text) { joined = joined || text.contains(QStringLiteral("joined")); });
    raw.open(rooms.url());
    ASSERT_TRUE(waitFor([&raw] { return raw.state() == QAbstractSocket::ConnectedState; }));
    raw.sendTextMessage(QStringLiteral(R"({"type":"join","sdkAppId":%1,"userId":"1003","userSig":"%2","room":"v9","channel":"screen"})")
                            .arg(kRelayAppId)
                            .arg(sign(1003, QStringLiteral("v9"))));
    ASSERT_TRUE(waitFor([&joined] { return joined; }));
    std::shared_ptr<FrameSink> third = watcher.engine->createRemoteVideoView(1003, {QStringLiteral("v9"), 1002});
    const auto send = [&raw](const QByteArray &payload) {
        QByteArray frame(4, '\0');
        raw.sendBinaryMessage(frame + payload);
    };
    send(QByteArray("WSF1 not a frame at all"));
    // A watcher drops what arrives while it is still decoding: the good frame follows once the bad
    // one is counted, as the next frame of a live share would.
    ASSERT_TRUE(waitFor([&watcher] { return test_control::frameCounters(watcher.engine.get()).undecodable == 1u; }, 10s));
    EncodedFrame good;
    good.width = 32;
    good.height = 32;
    QBuffer buffer(&good.jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture(32, 32, Qt::yellow).save(&buffer, "JPG");
    // A frame that lands while the share's last frames are still decoding is dropped, so the good
    // one comes again every 100 ms, as a live share's next frames would.
    QElapsedTimer sinceSent;
    send(encodeFramePayload(good));
    sinceSent.start();
    ASSERT_TRUE(waitFor([&] {
        if (third->frameCount() >= 1) {
            return true;
        }
        if (sinceSent.elapsed() >= 100) {
            send(encodeFramePayload(good));
            sinceSent.restart();
        }
        return false;
    }, 10s));
    EXPECT_EQ(test_control::frameCounters(watcher.engine.get()).undecodable, 1u);
}

TEST_F(RelayTest, AJoinLeftOrDroppedBeforeTheRelayAnswersFails)
{
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "engine destroyed" : "channel left");
        auto peer = std::make_unique<Peer>();
        QFuture<void> joining = peer->engine->joinChannel(makeShareToken(true, sign(5, QStringLiteral("v9"))), QStringLiteral("v9"), 5, {});
        ASSERT_FALSE(joining.isFinished());
        if (destroy) {
            peer.reset();
        } else {
            peer->engine->leaveChannel();
        }
        ASSERT_TRUE(joining.isFinished());
        EXPECT_THROW(joining.waitForFinished(), RtcError);
        ASSERT_TRUE(flushPosted());
        if (peer) {
            EXPECT_EQ(peer->joins, 0);
        }
    }
}

TEST_F(RelayTest, ALostRelayIsReportedAsAnError)
{
    Peer peer;
    QList<ErrorCodeType> errors;
    peer.handler->onError = [&errors](ErrorCodeType err, const QString &) { errors.append(err); };
    ASSERT_TRUE(peer.join(QStringLiteral("v9"), 6, false, sign(6, QStringLiteral("v9"))));
    rooms.dropConnections();
    ASSERT_TRUE(waitFor([&errors] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors.first(), ErrorCodeType::errConnectionLost);
    EXPECT_TRUE(Peer::succeeded(peer.engine->leaveChannel()));
}

TEST_F(RelayTest, ARefusedSignatureFailsTheJoin)
{
    Peer peer;
    int code = 0;
    EXPECT_FALSE(Peer::succeeded(peer.engine->joinChannel(makeShareToken(true, QStringLiteral("forged")), QStringLiteral("v9"), 1, {}), &code));
    EXPECT_EQ(code, error::kRefused);
    EXPECT_EQ(peer.joins, 0);
}

} // namespace
} // namespace share_rtc
