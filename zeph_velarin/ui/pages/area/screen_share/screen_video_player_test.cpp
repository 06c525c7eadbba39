#include "logic/bloc/screen_share/screen_share_test_support.h"
#include "ui/widgets/user/user_widgets_test_support.h"
#include "data/data/session_context.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "logic/app_window/app_window_service.h"
#include "logic/app_window/recording_window_manager.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/screen_share/agora_layer_wrapper.h"
#include "ui/pages/area/screen_share/agora_local_layer.h"
#include "ui/pages/area/screen_share/agora_remote_layer.h"
#include "ui/pages/area/screen_share/layer_sizer.h"
#include "ui/pages/area/screen_share/screen_video_player.h"
#include "ui/pages/area/screen_share/share_video_view.h"
#include "ui/pages/area/screen_share/video_player_bars.h"
#include "ui/pages/area/screen_share/video_player_icon.h"
#include "ui/pages/area/screen_share/video_player_layout.h"
#include "ui/pages/area/voice_channel_detail/voice_detail_slots.h"
#include "ui/screens/main_window/default_main_window.h"
#include "ui/screens/main_window/main_window_nav.h"
#include "ui/pages/chat/messages/small_views/video_player_title_pill.h"
#include "ui/pages/mixer/mixer_icon_share_screen_wrapper.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <qcoro/qcorosignal.h>

namespace {

using namespace screen_share_test;
using zeph::AgoraLocalLayer;
using zeph::ScreenVideoPlayer;
using zeph::VoiceChannelDetailBloc;
using zeph::VoiceChannelDetailState;

constexpr qint64 kSharerPid = 100002; // the test service's pid of 10002

VoiceChannelDetailBloc::Services offlineDetail()
{
    VoiceChannelDetailBloc::Services s;
    s.followEngine = false;
    s.followCards = false;
    return s;
}

zeph::VoiceChannelCardItem sharingCard(const QString &uid, bool sharing)
{
    zeph::VoiceChannelCardItem item;
    item.person = uid;
    item.isScreenShared = sharing;
    item.dimensions = QStringLiteral("720p");
    item.framerate = QStringLiteral("30");
    return item;
}

// A pid that arrives only when `gate` fires (or never, once it is gone).
QCoro::Task<qint64> pidAfter(QPointer<QTimer> gate, qint64 pid)
{
    if (gate) {
        co_await qCoro(gate.data(), &QTimer::timeout);
    }
    co_return pid;
}

// The viewer over the share holder on the stand-in engine and a seeded detail holder, in a
// shown window whose window service reports through a recording window manager.
class ScreenVideoPlayerTest : public ScreenShareFixture {
protected:
    void SetUp() override
    {
        ScreenShareFixture::SetUp();
        zeph::AppWindowService::instance().setWindowManager(&m_manager);
        m_manager.windowSize = QSizeF(1080, 720);
        m_detail = std::make_unique<VoiceChannelDetailBloc>(offlineDetail());
        m_host.resize(1080, 720);
        m_host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_host));
    }
    void TearDown() override
    {
        zeph::ScreenShareFullScreen::closeOpenLayer();
        delete m_player;
        EXPECT_TRUE(test_support::waitFor([] { return zeph::AgoraRemoteLayer::runningSteps() == 0; }));
        EXPECT_FALSE(m_share->isRemoteWatching());
        (void)test_support::flushPosted();
        m_detail.reset();
        zeph::AppWindowService::instance().resetForTest();
        ScreenShareFixture::TearDown();
    }

    [[nodiscard]] zeph::ScreenVideoPlayerContext context()
    {
        zeph::ScreenVideoPlayerContext c = zeph::ScreenVideoPlayerContext::forSession(zeph::SessionContext::application(), m_sources.users, m_sources.images);
        c.share = m_bloc.get();
        c.detail = m_detail.get();
        c.selfUid = [] { return QStringLiteral("10001"); };
        c.disableSavePerformance = [this] { return m_noPause; };
        c.disableBorder = [] { return false; };
        return c;
    }
    void watch(const QString &uid, bool sharing = true)
    {
        VoiceChannelDetailState s = m_detail->state();
        s.channelId = QStringLiteral("v1");
        s.areaId = QStringLiteral("20001");
        s.currentEnterUid = uid;
        s.isVoiceDetailPage = uid.isEmpty();
        s.personAndLevel = {sharingCard(QStringLiteral("10001"), m_bloc->isScreenSharing()), sharingCard(QStringLiteral("10002"), sharing)};
        m_detail->seedForPreview(s);
    }
    ScreenVideoPlayer *makePlayer(zeph::ScreenVideoPlayerContext c)
    {
        m_player = new ScreenVideoPlayer(std::move(c), false, &m_host);
        m_player->setGeometry(m_host.rect());
        m_player->show();
        return m_player;
    }
    [[nodiscard]] int calls(const QString &name) const { return int(control::callsNamed(m_agora->engine(), name).size()); }
    [[nodiscard]] bool muteCall(const QString &name, qint64 uid, bool mute) const
    {
        for (const auto &record : control::callsNamed(m_agora->engine(), name)) {
            if (record.args.value("uid", qint64(-2)) == uid && record.args.value("mute", !mute) == mute) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] static zeph::ScreenVideoPlayerKeyListener *listener()
    {
        ui::DialogRoute *route = zeph::ScreenShareFullScreen::openLayer();
        return route ? route->findChild<zeph::ScreenVideoPlayerKeyListener *>() : nullptr;
    }
    void openFullScreen()
    {
        ASSERT_NE(m_player->tools(), nullptr);
        QTest::mouseClick(m_player->tools()->fullScreenIcon(), Qt::LeftButton);
        ASSERT_TRUE(test_support::waitFor([] { return listener() != nullptr; }));
        ASSERT_TRUE(state().screenShareFullState);
    }

    user_widgets_test::FakeViewSources m_sources;
    zeph::RecordingWindowManager m_manager;
    std::unique_ptr<VoiceChannelDetailBloc> m_detail;
    QWidget m_host;
    QPointer<ScreenVideoPlayer> m_player;
    bool m_noPause = false;
};

TEST_F(ScreenVideoPlayerTest, ARemoteShareIsJoinedOnceUnmutedPaintedAndLeftWithTheViewer)
{
    init();
    join();
    control::SyntheticSharer sharer(QStringLiteral("v1"), kSharerPid, {640, 360}, 30);
    watch(QStringLiteral("10002"));
    makePlayer(context());
    zeph::AgoraRemoteLayer *remote = m_player->layer()->remote();
    ASSERT_NE(remote, nullptr);
    EXPECT_TRUE(remote->isShowingLoading());
    ASSERT_TRUE(test_support::waitFor([&] { return remote->videoView() != nullptr && remote->videoView()->framesPainted() >= 2; }));
    EXPECT_EQ(remote->screenSharePid(), kSharerPid);
    EXPECT_EQ(calls(QStringLiteral("joinChannel")), 1);
    EXPECT_TRUE(muteCall(QStringLiteral("muteRemoteAudioStream"), kSharerPid, false));
    EXPECT_TRUE(muteCall(QStringLiteral("muteRemoteVideoStream"), kSharerPid, false));
    EXPECT_TRUE(m_share->isRemoteWatching());
    EXPECT_EQ(m_share->watchingUid(), QStringLiteral("10002"));
    EXPECT_EQ(m_player->tools()->dimensionsText(), QStringLiteral("720p"));
    EXPECT_EQ(m_player->tools()->framerateText(), QStringLiteral("30"));

    // Full screen draws the same stream and joins nothing more; the inline copy draws nothing.
    openFullScreen();
    zeph::AgoraRemoteLayer *full = listener()->player()->layer()->remote();
    ASSERT_TRUE(test_support::waitFor([&] { return full->videoView() != nullptr && full->videoView()->framesPainted() >= 1; }));
    EXPECT_FALSE(remote->videoView()->isVisible());
    EXPECT_EQ(calls(QStringLiteral("joinChannel")), 1);
    QTest::keyClick(listener(), Qt::Key_Escape);
    ASSERT_TRUE(test_support::waitFor([] { return listener() == nullptr; }));
    EXPECT_TRUE(m_share->isRemoteWatching());
    EXPECT_EQ(calls(QStringLiteral("leaveChannel")), 0);
    ASSERT_TRUE(test_support::waitFor([&] { return remote->videoView()->isVisible(); }));

    // Back to the cards: the viewer empties, mutes the sharer again and leaves.
    auto *pill = m_player->findChild<zeph::VideoPlayerTitlePill *>();
    ASSERT_NE(pill, nullptr);
    QTest::mouseClick(pill, Qt::LeftButton);
    ASSERT_TRUE(test_support::waitFor([this] { return m_detail->state().currentEnterUid.isEmpty() && m_player->layer() == nullptr; }));
    ASSERT_TRUE(test_support::waitFor([this] { return !m_share->isRemoteWatching() && calls(QStringLiteral("leaveChannel")) == 1; }));
    EXPECT_TRUE(muteCall(QStringLiteral("muteRemoteVideoStream"), kSharerPid, true));
    EXPECT_EQ(calls(QStringLiteral("joinChannel")), 1);
}

TEST_F(ScreenVideoPlayerTest, WithoutBothPidsOrWhenRemovedWhileLoadingNothingIsJoined)
{
    init();
    join();
    struct Case {
        const char *name;
        qint64 sharer;
        qint64 self;
        bool removeWhileLoading;
    };
    const Case cases[] = {
        {"the sharer's pid missing", -1, 100001, false},
        {"the own pid missing", kSharerPid, -1, false},
        {"removed while the pids load", kSharerPid, 100001, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTimer gate;
        gate.setSingleShot(true);
        zeph::ScreenVideoPlayerContext ctx = context();
        QPointer<QTimer> gated = c.removeWhileLoading ? &gate : nullptr;
        ctx.userPid = [c, gated](QString, bool isSelf) { return pidAfter(gated, isSelf ? c.self : c.sharer); };
        control::clearCallLog(m_agora->engine());
        watch(QStringLiteral("10002"));
        makePlayer(ctx);
        zeph::AgoraRemoteLayer *remote = m_player->layer()->remote();
        if (c.removeWhileLoading) {
            delete m_player;
            gate.start(0);
            ASSERT_TRUE(test_support::flushPosted());
        } else {
            ASSERT_TRUE(test_support::waitFor([&] { return remote->isLoaded(); }));
            EXPECT_TRUE(remote->isShowingLoading());
            EXPECT_EQ(remote->videoView(), nullptr);
        }
        ASSERT_TRUE(test_support::flushPosted());
        EXPECT_EQ(calls(QStringLiteral("joinChannel")), 0);
        EXPECT_EQ(calls(QStringLiteral("muteRemoteVideoStream")), 0);
        EXPECT_FALSE(m_share->isRemoteWatching());
        delete m_player;
        watch(QString());
    }
}

TEST_F(ScreenVideoPlayerTest, ASharerLeavingMidStreamReturnsToTheCardsAndLeaves)
{
    init();
    join();
    watch(QStringLiteral("10002"));
    makePlayer(context());
    ASSERT_TRUE(test_support::waitFor([this] { return m_share->isRemoteWatching() && m_player->layer()->remote()->isLoaded(); }));
    openFullScreen();
    m_window.clear();
    watch(QStringLiteral("10002"), false); // the sharer's card no longer shares
    ASSERT_TRUE(test_support::waitFor([this] { return m_detail->state().currentEnterUid.isEmpty() && listener() == nullptr; }));
    ASSERT_TRUE(test_support::waitFor([this] { return !state().screenShareFullState && !m_share->isRemoteWatching(); }));
    EXPECT_EQ(m_window, (QStringList{QStringLiteral("normal"), QStringLiteral("asleep")}));
}

TEST_F(ScreenVideoPlayerTest, TheVideoWidthFollowsTheWindowWidth)
{
    const std::pair<int, int> widths[] = {{800, 398}, {972, 398}, {1026, 451}, {1079, 503}, {1080, 504}, {1600, 504}};
    for (const auto &[window, video] : widths) {
        EXPECT_EQ(zeph::LayerSizer::widthFor(window), video) << window;
    }
    auto *layer = new QWidget;
    zeph::LayerSizer sizer(layer, &zeph::AppWindowService::instance(), true, &m_host);
    sizer.show();
    EXPECT_EQ(sizer.width(), 504);
    m_manager.windowSize = QSizeF(1026, 700);
    m_manager.fire(zeph::WindowEvent::resize);
    ASSERT_TRUE(test_support::waitFor([&] { return sizer.width() == 451; }));
    EXPECT_EQ(sizer.height(), 254);
    EXPECT_EQ(layer->size(), sizer.size());
    EXPECT_FALSE(sizer.mask().isEmpty());
}

TEST_F(ScreenVideoPlayerTest, BarsHideInFullScreenAfterTheRestAwayFromTheEdgesAndInlineWhenThePointerLeaves)
{
    m_host.resize(1000, 700);
    auto *full = new zeph::VideoPlayerLayout(new QWidget, new QWidget, new QWidget, true, &zeph::AppWindowService::instance(), true, &m_host);
    full->setGeometry(m_host.rect());
    full->show();
    struct Case {
        int y;
        bool hides;
    };
    for (const Case c : {Case{350, true}, Case{50, false}, Case{99, false}, Case{100, true}, Case{601, false}, Case{600, true}}) {
        SCOPED_TRACE(c.y);
        QTest::mouseMove(full, QPoint(500, c.y));
        EXPECT_TRUE(full->barsShown());
        EXPECT_EQ(full->hideTimerActive(), c.hides);
        if (c.hides) {
            ASSERT_TRUE(test_support::waitFor([&] { return !full->barsShown(); }));
            EXPECT_FALSE(full->topBar()->isShaded());
            QTest::mouseMove(full, QPoint(500, 60)); // any move shows them again at once
            EXPECT_TRUE(full->barsShown());
            EXPECT_TRUE(full->bottomBar()->isShaded());
        }
    }
    delete full;

    auto *inline_ = new zeph::VideoPlayerLayout(new QWidget, new QWidget, new QWidget, false, &zeph::AppWindowService::instance(), true, &m_host);
    inline_->move(10, 10);
    inline_->show();
    QTest::mouseMove(inline_, QPoint(100, 100));
    EXPECT_FALSE(inline_->hideTimerActive());
    QCursor::setPos(inline_->mapToGlobal(QPoint(100, 10))); // onto the title bar: still inside
    QEvent leaveInside(QEvent::Leave);
    QApplication::sendEvent(inline_, &leaveInside);
    EXPECT_TRUE(inline_->barsShown());
    QCursor::setPos(inline_->mapToGlobal(QPoint(-5, -5)));
    QEvent leaveOutside(QEvent::Leave);
    QApplication::sendEvent(inline_, &leaveOutside);
    EXPECT_FALSE(inline_->barsShown());
    EXPECT_TRUE(inline_->topBar()->isShaded()) << "inline shading stays";
    QTest::mouseMove(inline_, QPoint(50, 50));
    EXPECT_TRUE(inline_->barsShown());
    delete inline_;
}

TEST_F(ScreenVideoPlayerTest, ToolIconsDependOnWhoseShareAndWhere)
{
    watch(QStringLiteral("10002"));
    struct Case {
        const char *name;
        QString watched;
        bool fullScreen;
        bool stop;
        bool settings;
        QString fullTip;
    };
    const Case cases[] = {
        {"own, inline", QStringLiteral("10001"), false, true, true, QStringLiteral("全屏")},
        {"own, full screen", QStringLiteral("10001"), true, true, false, QStringLiteral("退出全屏")},
        {"another's, inline", QStringLiteral("10002"), false, false, false, QStringLiteral("全屏")},
        {"another's, full screen", QStringLiteral("10002"), true, false, false, QStringLiteral("退出全屏")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        zeph::VideoPlayerTools tools(context().withDefaults(), c.watched, c.fullScreen, &m_host);
        EXPECT_EQ(tools.stopIcon() != nullptr, c.stop);
        EXPECT_EQ(tools.settingsIcon() != nullptr, c.settings);
        EXPECT_EQ(tools.settingsListener() != nullptr, c.settings);
        EXPECT_NE(tools.volume(), nullptr);
        EXPECT_EQ(tools.fullScreenIcon()->objectName(), c.fullTip);
    }
}

TEST_F(ScreenVideoPlayerTest, EveryWayOutOfFullScreenRestoresTheWindowAndLetsTheDisplaySleep)
{
    init();
    join();
    enum class Way { escape, exitIcon, titlePill, leaveChannel, shareEnds };
    const std::pair<Way, const char *> ways[] = {{Way::escape, "Escape"},
                                                 {Way::exitIcon, "退出全屏"},
                                                 {Way::titlePill, "title pill"},
                                                 {Way::leaveChannel, "closeScreenNotifier"},
                                                 {Way::shareEnds, "the share ends"}};
    for (const auto &[way, name] : ways) {
        SCOPED_TRACE(name);
        watch(QStringLiteral("10002"));
        if (!m_player) {
            makePlayer(context());
        }
        ASSERT_TRUE(test_support::waitFor([this] { return m_player->layer() && m_player->layer()->remote()->isLoaded(); }));
        ASSERT_TRUE(settle());
        m_window.clear();
        openFullScreen();
        EXPECT_EQ(m_window, (QStringList{QStringLiteral("full"), QStringLiteral("awake")}));
        zeph::ScreenVideoPlayerKeyListener *keys = listener();
        switch (way) {
        case Way::escape:
            QTest::keyClick(keys, Qt::Key_Escape);
            break;
        case Way::exitIcon:
            QTest::mouseClick(keys->player()->tools()->fullScreenIcon(), Qt::LeftButton);
            break;
        case Way::titlePill:
            QTest::mouseClick(keys->player()->findChild<zeph::VideoPlayerTitlePill *>(), Qt::LeftButton);
            break;
        case Way::leaveChannel:
            add(zeph::ScreenShareOnClose{});
            break;
        case Way::shareEnds:
            watch(QStringLiteral("10002"), false);
            break;
        }
        ASSERT_TRUE(test_support::waitFor([] { return listener() == nullptr; }));
        ASSERT_TRUE(test_support::waitFor([this] { return !state().screenShareFullState && m_window.size() >= 4; }));
        EXPECT_EQ(m_window.mid(2, 2), (QStringList{QStringLiteral("normal"), QStringLiteral("asleep")}));
        QTest::qWait(50); // past the 300 ms (scaled) after a leave
        EXPECT_EQ(m_window.size(), 4) << m_window.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(ScreenVideoPlayerTest, EscapeWorksAgainAfterAClickOnTheViewerAndOtherKeysAreIgnored)
{
    init();
    join();
    watch(QStringLiteral("10002"));
    makePlayer(context());
    ASSERT_TRUE(test_support::waitFor([this] { return m_player->layer()->remote()->isLoaded(); }));
    m_host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_host));
    openFullScreen();
    zeph::ScreenVideoPlayerKeyListener *keys = listener();
    ASSERT_TRUE(test_support::waitFor([&] { return keys->hasFocus(); }));
    keys->parentWidget()->setFocus(); // the focus wanders off
    QTest::mouseClick(keys->player(), Qt::LeftButton, {}, keys->player()->rect().center());
    ASSERT_TRUE(test_support::waitFor([&] { return keys->hasFocus(); }));
    QTest::keyClick(keys, Qt::Key_A);
    QTest::keyRelease(keys, Qt::Key_Escape);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(state().screenShareFullState);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(test_support::waitFor([] { return listener() == nullptr; }));
    EXPECT_FALSE(state().screenShareFullState);
}

TEST_F(ScreenVideoPlayerTest, TheOwnShareShowsThePreviewPausesOnBlurUnlessSwitchedOffAndItsStopReturnsToTheCards)
{
    startSharing();
    watch(QStringLiteral("10001"));
    makePlayer(context());
    AgoraLocalLayer *local = m_player->layer()->local();
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(m_share->isLocalWatching());
    EXPECT_EQ(local->shown(), AgoraLocalLayer::Shown::video);
    ASSERT_TRUE(test_support::waitFor([&] { return local->videoView()->framesPainted() >= 1; }));
    EXPECT_NE(m_player->tools()->stopIcon(), nullptr);

    m_manager.fire(zeph::WindowEvent::blur);
    ASSERT_TRUE(test_support::waitFor([&] { return local->shown() == AgoraLocalLayer::Shown::pausedNotice; }));
    ASSERT_TRUE(test_support::waitFor([this] { return calls(QStringLiteral("stopPreview")) == 1; }));
    m_manager.fire(zeph::WindowEvent::focus);
    ASSERT_TRUE(test_support::waitFor([&] { return local->shown() == AgoraLocalLayer::Shown::video; }));
    ASSERT_TRUE(test_support::waitFor([this] { return calls(QStringLiteral("startPreview")) == 1; }));

    m_noPause = true;
    m_manager.fire(zeph::WindowEvent::blur);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_FALSE(state().feedbackHiddenState);
    EXPECT_EQ(local->shown(), AgoraLocalLayer::Shown::video);
    m_manager.fire(zeph::WindowEvent::focus);

    // Full screen and back leaves the own share watched by the inline copy.
    openFullScreen();
    EXPECT_EQ(local->shown(), AgoraLocalLayer::Shown::nothing);
    EXPECT_EQ(listener()->player()->layer()->local()->shown(), AgoraLocalLayer::Shown::video);
    QTest::keyClick(listener(), Qt::Key_Escape);
    ASSERT_TRUE(test_support::waitFor([] { return listener() == nullptr; }));
    EXPECT_TRUE(m_share->isLocalWatching());
    EXPECT_EQ(calls(QStringLiteral("joinChannel")), 1);

    QTest::mouseClick(m_player->tools()->stopIcon(), Qt::LeftButton);
    ASSERT_TRUE(test_support::waitFor([this] { return !m_bloc->isScreenSharing() && m_detail->state().currentEnterUid.isEmpty(); }));
    ASSERT_TRUE(test_support::waitFor([this] { return m_player->layer() == nullptr && !m_share->isLocalWatching(); }));
}

TEST_F(ScreenVideoPlayerTest, AFrameWithoutAPictureKeepsTheLastOne)
{
    auto sink = std::make_shared<share_rtc::FrameSink>();
    zeph::ShareVideoView view(sink, &m_host);
    view.resize(320, 180);
    view.show();
    QImage frame(640, 360, QImage::Format_RGB32);
    frame.fill(Qt::red);
    sink->present(frame);
    ASSERT_TRUE(test_support::waitFor([&] { return !view.picture().isNull(); }));
    sink->present(QImage());
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(view.picture().pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(zeph::ShareVideoView::fitted({640, 480}, QRect(0, 0, 320, 180)), QRect(40, 0, 240, 180));
}

TEST_F(ScreenVideoPlayerTest, TheInstalledBandSlotGivesAnEmptyPlaceOutsideAMainTree)
{
    zeph::VoiceDetailSlots places;
    ScreenVideoPlayer::install(places, zeph::SessionContext::application(), m_sources.users, m_sources.images);
    ASSERT_TRUE(bool(places.screenVideoPlayer));
    std::unique_ptr<QWidget> place(places.screenVideoPlayer(&m_host, m_detail.get(), nullptr));
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(qobject_cast<ScreenVideoPlayer *>(place.get()), nullptr);
}

TEST_F(ScreenVideoPlayerTest, TheMainWindowIsCoveredInBlackWhileFullScreenIsOn)
{
    init();
    join();
    watch(QStringLiteral("10002"));
    zeph::LocalMainWindowNav nav;
    zeph::DefaultMainWindow frame(&nav, {});
    frame.resize(1080, 720);
    frame.show();
    m_player = new ScreenVideoPlayer(context(), false, &frame);
    m_player->setGeometry(0, 0, 1080, 720);
    m_player->show();
    ASSERT_TRUE(test_support::waitFor([this] { return m_player->layer()->remote()->isLoaded(); }));
    EXPECT_FALSE(frame.hasFullScreenCover());
    openFullScreen();
    EXPECT_TRUE(frame.hasFullScreenCover());
    QTest::keyClick(listener(), Qt::Key_Escape);
    ASSERT_TRUE(test_support::waitFor([&] { return listener() == nullptr && !frame.hasFullScreenCover(); }));
    delete m_player;
}

} // namespace
