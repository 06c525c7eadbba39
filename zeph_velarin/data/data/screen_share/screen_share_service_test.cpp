#include "data/data/provider_test_support.h"
#include "data/data/screen_share/screen_share_service.h"
#include "data/sdk/agora/agora_base.h"
#include "share_rtc/share_token.h"
#include "share_rtc/share_test_control.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <memory>

namespace {

using json_qt::Json;
using share_rtc::CallRecord;
using zeph::ScreenSourceType;
using zeph::ScreenShareStatus;
namespace control = share_rtc::test_control;

constexpr qint64 kPid = 4242;
constexpr qint64 kDisplay = qint64(1) << 32;
constexpr qint64 kWindow = 77;
constexpr qint64 kWindowProcess = 4321;
const QString kSelfDetail = QStringLiteral("/client/v1/person/v1/selfDetail");
const QString kSign = QStringLiteral("/screenSharing/v1/sign");

// The share service over its own engine front end and a real stand-in engine; the test service
// answers the pid and signs tokens of the role asked, and scripted sources stand for the screen.
class ShareService : public provider_test::ProviderTest {
protected:
    ShareService()
        : ProviderTest(provider_test::kBareServiceOptions)
    {
    }

    void SetUp() override
    {
        ProviderTest::SetUp();
        m_service.route(QStringLiteral("GET"), kSelfDetail, [this](const provider_test::RecordedRequest &request) {
            // Another signed-in user of the same test (a watcher) has a pid of its own.
            const bool other = request.query.queryItemValue(QStringLiteral("uid")) == QLatin1String("10002");
            return provider_test::ProviderTest::envelope(Json{{"userCommonId", other ? "5555" : m_pidText.toStdString()}}, true);
        });
        m_service.route(QStringLiteral("GET"), kSign, [this](const provider_test::RecordedRequest &request) {
            if (m_signAnswer) {
                return provider_test::ProviderTest::envelope(*m_signAnswer, true);
            }
            const bool send = request.query.queryItemValue(QStringLiteral("optType")) == QLatin1String("SEND");
            return provider_test::ProviderTest::envelope(
                Json{{"signPid", share_rtc::makeShareToken(send, {}).toStdString()}, {"sign", "s"}}, true);
        });
        QImage image(64, 36, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        control::setScriptedSources({{share_rtc::ScreenCaptureSourceType::screencapturesourcetypeScreen, kDisplay, QStringLiteral("display"), {}, image},
                                     {share_rtc::ScreenCaptureSourceType::screencapturesourcetypeWindow, kWindow, QStringLiteral("Editor"), QStringLiteral("/usr/bin/editor"), image}});
        m_base = std::make_unique<zeph::AgoraBase>(QStringLiteral("app-1"), [] { return share_rtc::createAgoraRtcEngine(); },
                                                   [] { return QStringLiteral("10001"); });
        zeph::ScreenShareService::Session session;
        session.currentVoiceChannelAreaId = [this] { return m_area; };
        session.currentVoiceChannelId = [this] { return m_channel; };
        session.reportShareClosed = [this](QString areaId, QString channelId) -> QCoro::Task<bool> {
            m_closedReports << areaId + QLatin1Char('/') + channelId;
            co_return true;
        };
        m_share = std::make_unique<zeph::ScreenShareService>(*m_base, session, [](quint64) { return kWindowProcess; });
        test_support::runTask(m_share->init());
        ASSERT_NE(engine(), nullptr);
        control::clearCallLog(engine());
    }

    void TearDown() override
    {
        if (m_share) {
            test_support::runTask(m_share->dispose(QStringLiteral("a1"), QStringLiteral("v1")));
        }
        m_share.reset();
        m_base.reset();
        control::setScriptedSources({});
        ProviderTest::TearDown();
    }

    [[nodiscard]] share_rtc::RtcEngine *engine() const { return m_base->engine(); }
    [[nodiscard]] QStringList calls() const
    {
        QStringList names;
        for (const CallRecord &record : control::callLog(engine())) {
            names << record.call;
        }
        return names;
    }
    [[nodiscard]] QList<Json> argsOf(const QString &call) const
    {
        QList<Json> args;
        for (const CallRecord &record : control::callsNamed(engine(), call)) {
            args << record.args;
        }
        return args;
    }
    [[nodiscard]] QStringList parameters() const
    {
        QStringList texts;
        for (const Json &args : argsOf(QStringLiteral("setParameters"))) {
            texts << json_qt::textOr(args, "parameters");
        }
        return texts;
    }
    void listSources() { EXPECT_EQ(test_support::runTask(m_share->getCaptureSourceInfos()), (QList<qint64>{kDisplay, kWindow})); }
    bool share(qint64 source, ScreenSourceType type = ScreenSourceType::screenShare720p, int frameRate = 15, bool allAudio = false)
    {
        return test_support::runTask(m_share->startScreenShare(QStringLiteral("v1"), frameRate, allAudio, source, type));
    }
    // The capture reported running, and the channel's options updated after its start.
    [[nodiscard]] bool captureRunning() const
    {
        return m_base->isScreenSharing() && calls().contains(QStringLiteral("updateChannelMediaOptions"));
    }
    [[nodiscard]] QStringList logged(const QString &logger) const
    {
        QStringList lines;
        for (const auto &record : m_logged) {
            if (record.first == logger) {
                lines << record.second;
            }
        }
        return lines;
    }
    void recordLog()
    {
        logging::RootLogger::instance().setLevel(logging::Level::all);
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &record) { m_logged << qMakePair(record.loggerName, record.message); });
    }

    QString m_pidText = QString::number(kPid);
    std::optional<Json> m_signAnswer;
    QString m_area = QStringLiteral("a1");
    QString m_channel = QStringLiteral("v1");
    QStringList m_closedReports;
    QList<QPair<QString, QString>> m_logged;
    std::unique_ptr<zeph::AgoraBase> m_base;
    std::unique_ptr<zeph::ScreenShareService> m_share;
};

TEST_F(ShareService, TheFirstShareJoinsWithTheSignedPidAndEachKindCapturesWithItsLoopbackCalls)
{
    listSources();
    control::clearCallLog(engine());
    ASSERT_TRUE(share(kDisplay, ScreenSourceType::screenShare720p, 15, true));
    ASSERT_TRUE(test_support::waitFor([&] { return captureRunning(); }));
    EXPECT_EQ(calls(), (QStringList{"setScreenCaptureScenario", "setParameters", "setParameters", "setParameters", "setParameters",
                                    "joinChannel", "muteAllRemoteAudioStreams", "muteAllRemoteVideoStreams",
                                    "enableLoopbackRecording", "startScreenCaptureByDisplayId", "updateChannelMediaOptions"}));
    EXPECT_EQ(parameters(), (QStringList{R"({"engine.video.enable_hw_encoder":true})", R"({"che.video.show_wgc_border":1})",
                                         R"({"rtc.win_allow_directx":false})", R"({"che.video.enable_promote_gpu_priority":true})"}));
    const Json join = argsOf(QStringLiteral("joinChannel")).value(0);
    EXPECT_EQ(join["tokenRole"], "SEND");
    EXPECT_EQ(join["channelId"], "v1");
    EXPECT_EQ(join["uid"], kPid);
    EXPECT_EQ(join["options"]["publishScreenTrack"], true);
    EXPECT_EQ(join["options"]["autoSubscribeVideo"], false);
    EXPECT_EQ(argsOf(QStringLiteral("muteAllRemoteAudioStreams")).value(0)["mute"], true);
    EXPECT_EQ(argsOf(QStringLiteral("muteAllRemoteVideoStreams")).value(0)["mute"], true);
    EXPECT_EQ(argsOf(QStringLiteral("enableLoopbackRecording")).value(0)["enabled"], true);
    const Json capture = argsOf(QStringLiteral("startScreenCaptureByDisplayId")).value(0);
    EXPECT_EQ(capture["displayId"], kDisplay);
    EXPECT_EQ(capture["captureParams"]["dimensions"]["width"], 1280);
    EXPECT_EQ(capture["captureParams"]["frameRate"], 15);

    // A window share while sharing: stop, no new join, the window's process looped back.
    control::clearCallLog(engine());
    ASSERT_TRUE(share(kWindow));
    ASSERT_TRUE(test_support::waitFor([&] { return captureRunning(); }));
    EXPECT_EQ(calls(), (QStringList{"stopScreenCapture", "enableLoopbackRecording", "setParameters", "startScreenCaptureByWindowId",
                                    "updateChannelMediaOptions"}));
    EXPECT_EQ(parameters(), (QStringList{R"({"che.audio.application_loopback":{"enable":true,"processId":4321,"includeTree":true}})"}));
    EXPECT_EQ(m_share->loopbackPid(), kWindowProcess);

    // The same window again: its process's loopback goes off, then on again.
    control::clearCallLog(engine());
    ASSERT_TRUE(share(kWindow));
    ASSERT_TRUE(test_support::waitFor([&] { return captureRunning(); }));
    EXPECT_EQ(parameters(), (QStringList{R"({"che.audio.application_loopback":{"enable":false,"processId":4321,"includeTree":true}})",
                                         R"({"che.audio.application_loopback":{"enable":true,"processId":4321,"includeTree":true}})"}));

    // A display after the window: the window's loopback goes off and its pid stays until the end.
    control::clearCallLog(engine());
    ASSERT_TRUE(share(kDisplay));
    ASSERT_TRUE(test_support::waitFor([&] { return captureRunning(); }));
    EXPECT_EQ(calls(), (QStringList{"stopScreenCapture", "setParameters", "enableLoopbackRecording", "startScreenCaptureByDisplayId",
                                    "updateChannelMediaOptions"}));
    EXPECT_EQ(argsOf(QStringLiteral("enableLoopbackRecording")).value(0)["enabled"], false);
    EXPECT_EQ(m_share->loopbackPid(), kWindowProcess);
    test_support::runTask(m_share->endScreenShare());
    EXPECT_EQ(m_share->loopbackPid(), -1);
    EXPECT_EQ(requestsTo(kSign).size(), 1);
}

TEST_F(ShareService, TheTokenRequestNamesTheRoleAndFormat)
{
    struct Case {
        const char *label;
        std::optional<ScreenSourceType> type; // none: watching
        int frameRate;
        const char *optType;
        const char *dimensions;
        const char *framerate;
        int captureWidth;
        int captureHeight;
    };
    const Case cases[] = {
        {"480p", ScreenSourceType::screenShare480p, 30, "SEND", "480x720", "30", 720, 480},
        {"720p", ScreenSourceType::screenShare720p, 15, "SEND", "1280x720", "15", 1280, 720},
        {"1080p", ScreenSourceType::screenShare1080p, 60, "SEND", "1920x1080", "60", 1920, 1080},
        {"watcher", std::nullopt, 0, "RECEIVE", "", "", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        m_service.clearRequests();
        listSources();
        control::clearCallLog(engine());
        if (c.type) {
            ASSERT_TRUE(share(kDisplay, *c.type, c.frameRate));
            ASSERT_TRUE(test_support::waitFor([&] { return captureRunning(); }));
            const Json params = argsOf(QStringLiteral("startScreenCaptureByDisplayId")).value(0)["captureParams"];
            EXPECT_EQ(params["dimensions"]["width"], c.captureWidth);
            EXPECT_EQ(params["dimensions"]["height"], c.captureHeight);
            EXPECT_EQ(params["captureMouseCursor"], true);
        } else {
            test_support::runTask(m_share->startScreenShareRemoteWatching(QStringLiteral("v1"), QStringLiteral("10002")));
            EXPECT_TRUE(m_share->isRemoteWatching());
            EXPECT_EQ(m_share->watchingUid(), QStringLiteral("10002"));
        }
        const QList<provider_test::RecordedRequest> signs = requestsTo(kSign);
        ASSERT_EQ(signs.size(), 1);
        const QUrlQuery &query = signs.first().query;
        EXPECT_EQ(query.queryItemValue(QStringLiteral("optType")), QLatin1String(c.optType));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("channel")), QStringLiteral("v1"));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("dimensions")), QLatin1String(c.dimensions));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("framerate")), QLatin1String(c.framerate));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("pid")), QString::number(kPid));
        EXPECT_EQ(argsOf(QStringLiteral("joinChannel")).value(0)["tokenRole"], c.optType);
        test_support::runTask(m_share->resetAll());
        ASSERT_TRUE(test_support::waitFor([&] { return !m_base->isJoinedRoom() && !m_base->isScreenSharing(); }));
    }
}

TEST_F(ShareService, MuteAndVolumeGoToTheSideTheUserIsOn)
{
    struct Case {
        const char *label;
        bool local;
        bool remote;
        QStringList calls;
        const char *volumeCall;
        const char *muteCall;
    };
    const Case cases[] = {
        {"neither side", false, false, {}, nullptr, nullptr},
        {"sharer", true, false, {"muteLocalAudioStream", "adjustLoopbackSignalVolume"}, "adjustLoopbackSignalVolume", "muteLocalAudioStream"},
        {"watcher", false, true, {"muteAllRemoteAudioStreams", "adjustPlaybackSignalVolume"}, "adjustPlaybackSignalVolume", "muteAllRemoteAudioStreams"},
        // The sharer's own view wins over watching.
        {"both", true, true, {"muteLocalAudioStream", "adjustLoopbackSignalVolume"}, "adjustLoopbackSignalVolume", "muteLocalAudioStream"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        test_support::runTask(m_share->resetAll());
        if (c.remote) {
            test_support::runTask(m_share->startScreenShareRemoteWatching(QStringLiteral("v1"), QStringLiteral("10002")));
        }
        if (c.local) {
            m_share->startScreenShareLocalWatching();
        }
        control::clearCallLog(engine());
        test_support::runTask(m_share->setMute(true));
        test_support::runTask(m_share->setVolume(37.9));
        EXPECT_EQ(calls(), c.calls);
        if (c.volumeCall != nullptr) {
            EXPECT_EQ(argsOf(QLatin1String(c.volumeCall)).value(0)["volume"], 37);
            EXPECT_EQ(argsOf(QLatin1String(c.muteCall)).value(0)["mute"], true);
        }
        // A volume out of the side's range is refused by the engine, not raised to the caller.
        test_support::runTask(m_share->setVolume(-5));
        test_support::runTask(m_share->setVolume(250));
    }
}

TEST_F(ShareService, AResetWhenFreshAndADisposeOutsideAVoiceChannelCallNothing)
{
    test_support::runTask(m_share->resetAll());
    EXPECT_EQ(calls(), QStringList());
    recordLog();
    m_area.clear();
    m_channel.clear();
    share_rtc::RtcEngine *const before = engine();
    test_support::runTask(m_share->dispose());
    EXPECT_EQ(calls(), QStringList());
    EXPECT_EQ(engine(), before);
    EXPECT_TRUE(m_base->isInitialized());
    EXPECT_TRUE(logged(QStringLiteral("agora_screen_share_service")).contains(QStringLiteral("current channel Id  areaId is null")));

    // In a voice channel while sharing: the share is reported closed and the engine released.
    listSources();
    ASSERT_TRUE(share(kDisplay));
    ASSERT_TRUE(test_support::waitFor([&] { return captureRunning(); }));
    m_area = QStringLiteral("a1");
    m_channel = QStringLiteral("v1");
    test_support::runTask(m_share->dispose());
    EXPECT_EQ(m_closedReports, QStringList{QStringLiteral("a1/v1")});
    EXPECT_EQ(engine(), nullptr);
    EXPECT_FALSE(m_base->isInitialized());
    EXPECT_TRUE(m_base->sourceMap.isEmpty());
}

TEST_F(ShareService, AJoinWithoutPidOrTokenGivesFalseAndCapturesNothing)
{
    struct Case {
        const char *label;
        QString pidText;
        std::optional<Json> signAnswer;
        const char *logLine;
    };
    const Case cases[] = {
        {"no signPid and sign", QString::number(kPid), Json{{"other", 1}}, "token is empty"},
        {"sign answer not a map", QString::number(kPid), Json("x"), "token is empty"},
        {"pid not a number", QStringLiteral("p-1"), std::nullopt, "get pid failed -1"},
    };
    listSources();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        m_logged.clear();
        recordLog();
        m_pidText = c.pidText;
        m_signAnswer = c.signAnswer;
        control::clearCallLog(engine());
        EXPECT_FALSE(share(kDisplay));
        EXPECT_TRUE(test_support::flushPosted());
        EXPECT_EQ(calls(), QStringList());
        EXPECT_FALSE(m_base->isScreenSharing());
        EXPECT_TRUE(logged(QStringLiteral("agora_screen_share_service")).contains(QLatin1String(c.logLine)));
    }
}

TEST_F(ShareService, SharingWhileWatchingJoinsAgainWithASendTokenAndReceivesTheSharerAgain)
{
    constexpr qint64 kSharerPid = 5555;
    test_support::runTask(m_share->startScreenShareRemoteWatching(QStringLiteral("v1"), QStringLiteral("10002")));
    test_support::runTask(m_share->startReceiveStreamByPid(kSharerPid));
    ASSERT_TRUE(test_support::waitFor([&] { return m_base->isJoinedRoom(); }));
    listSources();
    control::clearCallLog(engine());
    ASSERT_TRUE(share(kDisplay));
    ASSERT_TRUE(test_support::waitFor([&] { return captureRunning(); }));
    const QStringList made = calls();
    ASSERT_GE(made.size(), 3);
    EXPECT_EQ(made.first(), QStringLiteral("leaveChannel"));
    EXPECT_EQ(argsOf(QStringLiteral("joinChannel")).value(0)["tokenRole"], "SEND");
    EXPECT_LT(made.indexOf(QStringLiteral("joinChannel")), made.indexOf(QStringLiteral("muteRemoteVideoStream")));
    EXPECT_LT(made.indexOf(QStringLiteral("muteRemoteVideoStream")), made.indexOf(QStringLiteral("startScreenCaptureByDisplayId")));
    EXPECT_EQ(argsOf(QStringLiteral("muteRemoteVideoStream")).value(0), (Json{{"uid", kSharerPid}, {"mute", false}}));
}

TEST_F(ShareService, ListingsLabelDisplaysByPositionAndKeepGoneSourcesWithoutPixels)
{
    QImage image(64, 36, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    using Type = share_rtc::ScreenCaptureSourceType;
    control::setScriptedSources({{Type::screencapturesourcetypeWindow, kWindow, QStringLiteral("Editor"), {}, image},
                                 {Type::screencapturesourcetypeScreen, kDisplay, QStringLiteral("display"), {}, image},
                                 {Type::screencapturesourcetypeWindow, 78, QString(), {}, image}});
    recordLog();
    const auto records = test_support::runTask(m_share->updateCaptureSourceInfos());
    ASSERT_TRUE(records.has_value());
    QStringList labels;
    for (const auto &record : *records) {
        labels << record.sourceShowName;
    }
    // The display counts the window listed before it.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Editor"), QStringLiteral("屏幕2"), QString()}));
    EXPECT_EQ(logged(QStringLiteral("agora_screen_share_service")),
              (QStringList{QStringLiteral("_updateCaptureSourceInfos before"), QStringLiteral("_updateCaptureSourceInfos end 3")}));
    EXPECT_FALSE(m_share->getSourceObjectFromSourceId(kWindow)->thumbImage.buffer.isEmpty());

    // With the info log on, a source's line names its id, type and size, never its title.
    setSwitches({{QStringLiteral("ZEPH_ENABLE_AGORA_INFO_LOG"), QStringLiteral("true")}});
    m_logged.clear();
    (void)test_support::runTask(m_share->updateCaptureSourceInfos());
    const QStringList lines = logged(QStringLiteral("agora_screen_share_service"));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines.at(2).contains(QString::number(kWindow)));
    for (const QString &line : lines) {
        EXPECT_FALSE(line.contains(QLatin1String("Editor"))) << line.toStdString();
    }
    setSwitches({});

    control::removeScriptedSource(kWindow);
    EXPECT_EQ(test_support::runTask(m_share->getCaptureSourceInfos()), (QList<qint64>{kDisplay, 78}));
    const auto gone = m_share->getSourceObjectFromSourceId(kWindow);
    ASSERT_TRUE(gone.has_value());
    EXPECT_EQ(gone->sourceName, QStringLiteral("Editor"));
    EXPECT_TRUE(gone->thumbImage.buffer.isEmpty());
    EXPECT_TRUE(gone->iconImage.buffer.isEmpty());
    EXPECT_EQ(m_share->getSourceObjectFromSourceId(kDisplay)->sourceShowName, QStringLiteral("屏幕1"));
    test_support::runTask(m_share->resetAll());
    EXPECT_FALSE(m_share->getSourceObjectFromSourceId(kDisplay).has_value());

    // Before the engine exists there is no listing.
    test_support::runTask(m_base->dispose());
    EXPECT_FALSE(test_support::runTask(m_share->updateCaptureSourceInfos()).has_value());
    EXPECT_EQ(test_support::runTask(m_share->getCaptureSourceInfos()), QList<qint64>());
}

TEST_F(ShareService, AWindowSharedAt720pReachesAWatcherInThisProcessAndItsClosingFailsTheShare)
{
    constexpr qint64 kWatcherPid = 5555;
    QList<ScreenShareStatus> statuses;
    QObject::connect(m_base.get(), &zeph::AgoraBase::screenShareChanged, &m_context,
                     [&](const QString &, ScreenShareStatus status) { statuses << status; });
    QImage large(2560, 1440, QImage::Format_RGB32);
    large.fill(Qt::darkMagenta);
    control::setScriptedSources({{share_rtc::ScreenCaptureSourceType::screencapturesourcetypeWindow, kWindow, QStringLiteral("Editor"), {}, large}});

    zeph::AgoraBase watcherBase(QStringLiteral("app-1"), [] { return share_rtc::createAgoraRtcEngine(); }, [] { return QStringLiteral("10002"); });
    zeph::ScreenShareService::Session session;
    session.uid = [] { return QStringLiteral("10002"); };
    session.signature = [] { return QStringLiteral("sig-10002"); };
    zeph::ScreenShareService watcher(watcherBase, session);
    test_support::runTask(watcher.init());
    test_support::runTask(watcher.startScreenShareRemoteWatching(QStringLiteral("v1"), QStringLiteral("10001")));
    test_support::runTask(watcher.startReceiveStreamByPid(kPid));
    ASSERT_NE(watcherBase.engine(), nullptr);
    const std::shared_ptr<share_rtc::FrameSink> view =
        watcherBase.engine()->createRemoteVideoView(kPid, share_rtc::RtcConnection{QStringLiteral("v1"), kWatcherPid});

    EXPECT_EQ(test_support::runTask(m_share->getCaptureSourceInfos()), QList<qint64>{kWindow});
    ASSERT_TRUE(share(kWindow, ScreenSourceType::screenShare720p, 15));
    ASSERT_TRUE(test_support::waitFor([&] { return view->frameCount() >= 3; }, std::chrono::seconds(10)));
    const QImage frame = view->latestImage();
    EXPECT_LE(frame.width(), 1280);
    EXPECT_LE(frame.height(), 720);
    EXPECT_GT(frame.width(), 0);

    control::removeScriptedSource(kWindow);
    ASSERT_TRUE(test_support::waitFor([&] { return !statuses.isEmpty() && statuses.last() == ScreenShareStatus::screenShareStatusFailed; }));
    EXPECT_FALSE(m_base->isScreenSharing());
    test_support::runTask(watcher.dispose(QStringLiteral("a1"), QStringLiteral("v1")));
}

// The service against the test service's own routes: its pid and the tokens it issues.
class ShareServiceOnTheTestService : public provider_test::ProviderTest {
protected:
    ShareServiceOnTheTestService()
        : ProviderTest({.mockEngine = false, .defaultRoutes = true, .timeScale = 0.01})
    {
    }
    void TearDown() override
    {
        test_support::runTask(m_share.dispose(QStringLiteral("a1"), QStringLiteral("v1")));
        control::setScriptedSources({});
        ProviderTest::TearDown();
    }
    void refuse(const char *mode)
    {
        m_service.clearRequests();
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(m_base + QStringLiteral("/__fake/screenShare/refuse")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = network.post(request, json_qt::dumpBytes(Json{{"route", "sign"}, {"mode", mode}}));
        ASSERT_TRUE(test_support::waitFor([&] { return reply->isFinished(); }));
        reply->deleteLater();
    }

    zeph::AgoraBase m_agora{QStringLiteral("app-1"), [] { return share_rtc::createAgoraRtcEngine(); }, [] { return QStringLiteral("10001"); }};
    zeph::ScreenShareService m_share{m_agora};
};

TEST_F(ShareServiceOnTheTestService, JoinsAsItsPidWithTheIssuedTokenAndAnEmptyAnswerJoinsNothing)
{
    QImage image(64, 36, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    control::setScriptedSources({{share_rtc::ScreenCaptureSourceType::screencapturesourcetypeScreen, kDisplay, QStringLiteral("display"), {}, image}});
    test_support::runTask(m_share.init());
    EXPECT_EQ(test_support::runTask(m_share.getCaptureSourceInfos()), QList<qint64>{kDisplay});

    refuse("empty");
    control::clearCallLog(m_agora.engine());
    EXPECT_FALSE(test_support::runTask(m_share.startScreenShare(QStringLiteral("v1"), 15, false, kDisplay, ScreenSourceType::screenShare720p)));
    EXPECT_TRUE(control::callLog(m_agora.engine()).isEmpty());

    refuse("ok");
    EXPECT_TRUE(test_support::runTask(m_share.startScreenShare(QStringLiteral("v1"), 15, false, kDisplay, ScreenSourceType::screenShare720p)));
    ASSERT_TRUE(test_support::waitFor([&] { return m_agora.isScreenSharing(); }));
    const Json join = control::callsNamed(m_agora.engine(), QStringLiteral("joinChannel")).value(0).args;
    EXPECT_EQ(join["uid"], 100001);
    EXPECT_EQ(join["tokenRole"], "SEND");
    EXPECT_EQ(requestsTo(kSign).value(0).query.queryItemValue(QStringLiteral("pid")), QStringLiteral("100001"));
}

} // namespace
