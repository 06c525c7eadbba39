#include "ui/pages/voice_floating_window/floating_window_builder.h"
#include "ui/pages/area/voice_channel_detail/speaker_reminder.h"
#include "ui/pages/voice_floating_window/voice_floating_member_cell_layout_wrapper.h"
#include "ui/pages/voice_floating_window/voice_floating_member_cell_rotating.h"
#include "ui/pages/voice_floating_window/voice_floating_member_list.h"
#include "ui/pages/voice_floating_window/voice_floating_member_list_cell.h"
#include "ui/pages/voice_floating_window/voice_floating_mixer.h"
#include "ui/pages/voice_floating_window/voice_floating_operate_button.h"
#include "ui/pages/voice_floating_window/voice_floating_speech_type_switcher.h"
#include "ui/pages/voice_floating_window/voice_floating_tooltip_position_wrapper.h"
#include "ui/pages/voice_floating_window/voice_floating_window.h"
#include "ui/pages/voice_floating_window/voice_floating_window_bloc_provider.h"
#include "ui/pages/voice_floating_window/voice_floating_window_layout.h"

#include "bloc/bloc_observer.h"
#include "bloc/storage.h"
#include "data/data/account/hotkey_setting_data_provider.h"
#include "data/data/account/notification_data_provider.h"
#include "data/data/area_voice_member_data_provider.h"
#include "data/sdk/trtc/trtc.h"
#include "etc/audio/audio_player.h"
#include "etc/audio/audio_service.h"
#include "etc/network/network_service.h"
#include "logic/bloc/mixer/mixer_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "logic/cubit/internet/floating_window_tooltip_cubit.h"
#include "logic/cubit/internet/internet_cubit.h"
#include "logic/app_window/app_window_test_support.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace zeph {
namespace {

using namespace std::chrono_literals;
using test_support::waitFor;
using user_widgets_test::FakeUserSource;

class SilentFloatingPlayers final : public AudioPlayerFactory {
    class Player final : public AudioPlayer {
    public:
        void play(const QUrl &source, double) override { m_source = source; }
        [[nodiscard]] bool isPlaying() const override { return false; }
        [[nodiscard]] QUrl source() const override { return m_source; }
        void setOnEnded(std::function<void()>) override {}

    private:
        QUrl m_source;
    };

public:
    std::unique_ptr<AudioPlayer> create(Kind) override { return std::make_unique<Player>(); }
};

/// Writes down the mixer's and the navigation's events.
class Events final : public bloc::BlocObserver {
public:
    void onEvent(const bloc::BlocBase &, const bloc::ValueRef &event) override
    {
        if (const MixerEvent *mixer = event.as<MixerEvent>()) {
            if (const auto *mode = std::get_if<MixerSpeechModeChanged>(mixer)) {
                speechModes.append(mode->isFreeSpeech);
            }
        }
        if (const NavEvent *nav = event.as<NavEvent>()) {
            if (const auto *window = std::get_if<NavChangedWindow>(nav)) {
                windows.append(window->floating);
            }
        }
    }
    QList<bool> speechModes;
    QList<bool> windows;
};

VoiceChannelCardItem card(const QString &uid, int level, bool isBot = false)
{
    VoiceChannelCardItem item;
    item.person = uid;
    item.level = level;
    item.isBot = isBot;
    item.botType = isBot ? RobotType::clientMusic : RobotType::unknown;
    return item;
}

VoiceChannelMember member(const QString &uid, int level, const QString &enter, bool isBot = false)
{
    VoiceChannelMember m;
    m.id = uid;
    m.level = level;
    m.enterTime = enter;
    m.isBot = isBot;
    m.botType = isBot ? RobotType::clientMusic : RobotType::unknown;
    return m;
}

/// The floating page over real holders (mixer, navigation, voice detail, network) seeded as they
/// would be reached, the test's own user records, and the window service with a recording window.
class VoiceFloatingTest : public app_window_test::AppWindowTest {
protected:
    void SetUp() override
    {
        AppWindowTest::SetUp();
        bloc::Storage::install(bloc::Storage::open(m_dir.filePath(QStringLiteral("store"))));
        m_events = std::make_shared<Events>();
        bloc::setObserver(m_events);
        static TRTC *engine = new TRTC([] { return nullptr; });
        m_audio = std::make_unique<AudioService>(std::make_unique<SilentFloatingPlayers>());
        MixerBloc::Services services;
        services.engine = engine;
        services.audio = m_audio.get();
        services.notifications = &NotificationDataProvider::instance();
        services.hotkeySettings = &HotkeySettingDataProvider::instance();
        services.now = [] { return qint64(1'800'000'000'000); };
        m_mixer = std::make_unique<MixerBloc>(SessionContext::application(), services);
        m_nav = std::make_unique<NavBloc>(SessionContext::application());
        VoiceChannelDetailBloc::Services offline;
        offline.followEngine = false;
        offline.followCards = false;
        m_detail = std::make_unique<VoiceChannelDetailBloc>(offline);
        m_internet = std::make_unique<InternetCubit>();
        NavService::instance().resetForTest();
        AreaVoiceMemberDataProvider::instance().resetForTest();
        for (const char *uid : {"10001", "10002", "10003"}) {
            m_users.put(user_widgets_test::person(uid, QStringLiteral("用户") + uid));
        }
        m_users.put(user_widgets_test::robot("bot1", RobotType::clientMusic, QStringLiteral("音乐机器人")));
    }
    void TearDown() override
    {
        delete m_window;
        m_detail->close();
        m_mixer->close();
        m_nav->close();
        m_internet->close();
        QCoreApplication::sendPostedEvents();
        m_detail.reset();
        m_internet.reset();
        m_nav.reset();
        m_mixer.reset();
        AreaVoiceMemberDataProvider::instance().resetForTest();
        bloc::setObserver(nullptr);
        bloc::Storage::install(nullptr);
        AppWindowTest::TearDown();
    }

    VoiceFloatingContext context(bool live = false)
    {
        VoiceFloatingContext c(m_users, m_images);
        c.mixer.mixer = m_mixer.get();
        c.mixer.nav = m_nav.get();
        c.mixer.isFloating = [] { return true; };
        c.detail = m_detail.get();
        c.internet = m_internet.get();
        c.voiceMembers = live ? &AreaVoiceMemberDataProvider::instance() : nullptr;
        c.hundredCells = [this] { return m_hundred; };
        return c;
    }

    void seedDetail(QList<VoiceChannelCardItem> cards, bool music = false, QSet<QString> talk = {})
    {
        VoiceChannelDetailState state = m_detail->state();
        state.channelId = QStringLiteral("c1");
        state.areaId = QStringLiteral("a1");
        state.personAndLevel = std::move(cards);
        state.musicIsPlaying = music;
        state.membersTalk = std::move(talk);
        m_detail->seedForPreview(state);
    }

    VoiceFloatingWindow *open(VoiceFloatingContext c)
    {
        m_window = new VoiceFloatingWindow(std::move(c));
        m_window->resize(320, 130);
        m_window->show();
        return m_window;
    }

    VoiceFloatingMemberList *strip() const { return m_window->content()->members(); }

    QStringList cellUids() const
    {
        QStringList uids;
        for (VoiceFloatingMemberListCell *cell : strip()->builtCells()) {
            if (cell->isVisible()) {
                uids << cell->member().id;
            }
        }
        return uids;
    }

    std::shared_ptr<Events> m_events;
    std::unique_ptr<AudioService> m_audio;
    std::unique_ptr<MixerBloc> m_mixer;
    std::unique_ptr<NavBloc> m_nav;
    std::unique_ptr<VoiceChannelDetailBloc> m_detail;
    std::unique_ptr<InternetCubit> m_internet;
    FakeUserSource m_users;
    user_widgets_test::FakeImageSource m_images;
    bool m_hundred = false;
    VoiceFloatingWindow *m_window = nullptr;
};

TEST_F(VoiceFloatingTest, TheStripShowsItsLineWithoutVoiceOrNetworkAndOtherwiseTheMembersInDetailOrder)
{
    open(context());
    EXPECT_EQ(strip()->notice(), VoiceFloatingMemberList::kNoVoice);

    seedDetail({card("10001", 2), card("10002", 5), card("10003", 2), card("", 9)});
    EXPECT_EQ(strip()->notice(), QString());
    EXPECT_EQ(cellUids(), (QStringList{"10002", "10001", "10003"})) << "higher level first; a member without a uid takes no cell";

    m_internet->registerEvents();
    NetworkResult lost;
    lost.lost = true;
    Q_EMIT NetworkService::instance().status(lost);
    EXPECT_EQ(strip()->notice(), VoiceFloatingMemberList::kNetworkLost);
    lost.lost = false;
    Q_EMIT NetworkService::instance().status(lost);
    EXPECT_EQ(strip()->notice(), QString());
    seedDetail({});
    EXPECT_EQ(strip()->notice(), QString()) << "the followed channel's cards are on their way";
    m_detail->seedForPreview(VoiceChannelDetailState{}); // voice left
    EXPECT_EQ(strip()->notice(), VoiceFloatingMemberList::kNoVoice);
}

TEST_F(VoiceFloatingTest, TheStripFollowsTheServersListAndHidesMembersWithoutARecord)
{
    AreaVoiceMemberDataProvider &provider = AreaVoiceMemberDataProvider::instance();
    provider.setChannelMembers({"c1", "a1", {member("10001", 2, "300"), member("10003", 2, "100"), member("bot1", 2, "50", true)}});
    open(context(true));
    seedDetail({card("10001", 2)});
    EXPECT_EQ(cellUids(), (QStringList{"bot1", "10001", "10003"})) << "music bots first, then the later entries";

    VoiceChannelMembers later{"c1", "a1", {member("10001", 2, "300"), member("99999", 2, "400")}};
    provider.setChannelMembers(later);
    Q_EMIT provider.voiceMembersStream(later);
    ASSERT_TRUE(waitFor([&] { return cellUids() == QStringList({"99999", "10001"}); }));
    const QList<VoiceFloatingMemberListCell *> cells = strip()->builtCells();
    EXPECT_FALSE(cells[0]->hasUser());
    EXPECT_FALSE(cells[0]->hoverArea()->isVisible()) << "no record, no visible cell";
    EXPECT_TRUE(cells[1]->hasUser());
    EXPECT_TRUE(std::any_of(m_users.fetched.cbegin(), m_users.fetched.cend(),
                            [](const UserId &id) { return id.id == QStringLiteral("99999"); }))
        << "the unknown member is fetched";
}

TEST_F(VoiceFloatingTest, ARobotTurnsOnlyWhileTheSongPlaysAndStopsWhereItIs)
{
    timing::ScopedTimeScale fast(0.05); // one turn in 200 ms
    open(context());
    seedDetail({card("bot1", 2, true), card("10002", 2)}, false, {"10002"});
    const QList<VoiceFloatingMemberListCell *> cells = strip()->builtCells();
    ASSERT_EQ(cells.size(), 2);
    VoiceFloatingMemberListCell *robot = cells[0];
    VoiceFloatingMemberListCell *person = cells[1];
    EXPECT_EQ(robot->member().id, QStringLiteral("bot1"));
    EXPECT_EQ(robot->avatar()->props().size, 40);
    EXPECT_EQ(person->avatar()->props().size, 42);
    EXPECT_FALSE(robot->ring()->isVisible()) << "robots have no speaking ring";
    EXPECT_TRUE(person->ring()->isTalking());
    EXPECT_FALSE(person->rotating()->hasAnimation()) << "people get no animation at all";
    EXPECT_TRUE(robot->rotating()->hasAnimation());
    EXPECT_FALSE(robot->rotating()->isTurning()) << "a paused song shows a still avatar";

    seedDetail({card("bot1", 2, true), card("10002", 2)}, true);
    EXPECT_TRUE(robot->rotating()->isTurning());
    ASSERT_TRUE(waitFor([&] { return robot->rotating()->angle() > 30; }));
    seedDetail({card("bot1", 2, true), card("10002", 2)}, false);
    EXPECT_FALSE(robot->rotating()->isTurning());
    const qreal stopped = robot->rotating()->angle();
    // An animation of the test's own run to its end: a turn still running would have stepped
    // with it, since every animation steps on the same frame timer.
    QVariantAnimation frames;
    frames.setStartValue(0.0);
    frames.setEndValue(1.0);
    frames.setDuration(60);
    frames.start();
    ASSERT_TRUE(waitFor([&] { return frames.state() == QAbstractAnimation::Stopped; }));
    EXPECT_EQ(robot->rotating()->angle(), stopped) << "it stops where it is";
    EXPECT_FALSE(person->ring()->isTalking());
}

TEST_F(VoiceFloatingTest, TheWheelScrollsTheClampedStripAndTheTestModeShowsAHundredCellsOfTheFirstMember)
{
    m_hundred = true;
    open(context());
    seedDetail({card("10002", 5), card("10001", 2)});
    ASSERT_EQ(strip()->members().size(), VoiceFloatingMemberList::kHundred);
    EXPECT_TRUE(std::all_of(strip()->members().cbegin(), strip()->members().cend(),
                            [](const VoiceChannelMember &m) { return m.id == QStringLiteral("10002"); }));
    EXPECT_LE(strip()->builtCells().size(), 16) << "only the cells in view are built";
    QScrollBar *bar = strip()->scrollArea()->horizontalScrollBar();
    EXPECT_EQ(bar->maximum(), VoiceFloatingMemberList::kInset + 100 * VoiceFloatingMemberListCell::kWidth - bar->pageStep());

    QWidget *viewport = strip()->scrollArea()->viewport();
    auto wheel = [viewport](int notches) {
        QWheelEvent event(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &event);
    };
    wheel(-3);
    QTest::qWait(30);
    EXPECT_EQ(bar->value(), 0) << "clamped at the start";
    wheel(2);
    ASSERT_TRUE(waitFor([&] { return bar->value() == 200; }));
    EXPECT_FALSE(cellUids().isEmpty());
    for (VoiceFloatingMemberListCell *cell : strip()->builtCells()) {
        if (cell->isVisible()) {
            EXPECT_GE(cell->x() + cell->width(), 200 - VoiceFloatingMemberListCell::kWidth);
        }
    }
    wheel(1000);
    ASSERT_TRUE(waitFor([&] { return bar->value() == bar->maximum(); })) << "clamped at the end";
}

TEST_F(VoiceFloatingTest, TheSpeechModeTextFollowsTheMixerAndATapSwitchesTheMode)
{
    open(context());
    VoiceFloatingSpeechTypeSwitcher *switcher = m_window->content()->mixer()->speechType();
    struct Case {
        const char *name;
        bool freeSpeech;
        HotkeyKeys keys;
        QString text;
    };
    MixerState probe;
    probe.isFreeSpeech = false;
    probe.speechHotkeyCode = HotkeyKeys{113};
    const QString f2 = probe.speechHotkeyName();
    const Case cases[] = {
        {"free speech", true, {}, QStringLiteral("自由发言")},
        {"push-to-talk with a key", false, HotkeyKeys{113}, QStringLiteral("按") + f2 + QStringLiteral("说话")},
        {"push-to-talk without a key", false, {}, QStringLiteral("未设置")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MixerState state = m_mixer->state();
        state.isFreeSpeech = c.freeSpeech;
        state.speechHotkeyCode = c.keys;
        m_mixer->seedForPreview(state);
        EXPECT_EQ(switcher->text(), c.text);
        m_events->speechModes.clear();
        QTest::mouseClick(switcher, Qt::LeftButton);
        EXPECT_EQ(m_events->speechModes, QList<bool>{!c.freeSpeech});
    }
    EXPECT_FALSE(f2.isEmpty());
}

TEST_F(VoiceFloatingTest, TheCloseIconMinimisesOrEndsAsTheSettingSaysAndTheRestoreIconLeavesTheMode)
{
    timing::ScopedTimeScale fast(0.01);
    TrayService::instance().init();
    struct Case {
        const char *name;
        bool minimizeSetting;
        QStringList windowCalls;
        QStringList ends;
    };
    const Case cases[] = {
        {"minimise on close", true, {"setSkipTaskbar false", "minimize", "setSkipTaskbar true"}, {}},
        {"close ends the application", false, {}, {"end"}},
    };
    open(context());
    ui::BoxedIcon *close = m_window->content()->operate()->closeIcon();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        service().setMinimizeWhenExit(c.minimizeSetting);
        manager.calls.clear();
        ends.clear();
        QTest::mouseClick(close, Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] {
            return manager.callsStartingWith({"setSkipTaskbar", "minimize"}) == c.windowCalls && ends == c.ends;
        }));
    }
    ui::BoxedIcon *restore = m_window->content()->operate()->restoreIcon();
    EXPECT_TRUE(restore->isVisible());
    const QRect restoreBox(restore->mapTo(m_window, QPoint(0, 0)), restore->size());
    const QRect closeBox(close->mapTo(m_window, QPoint(0, 0)), close->size());
    EXPECT_TRUE(QRect(0, 0, 320, 50).contains(restoreBox)) << restoreBox.x() << "," << restoreBox.y() << " " << restoreBox.width();
    EXPECT_LT(closeBox.bottom(), restoreBox.top());
    QTest::mouseClick(restore, Qt::LeftButton);
    EXPECT_EQ(m_events->windows, QList<bool>{false});
}

TEST_F(VoiceFloatingTest, HoveringACellShowsTheNameInABubbleAboveItInsideTheWindow)
{
    open(context());
    seedDetail({card("10002", 5), card("10001", 2), card("10003", 2)});
    FloatingWindowTooltipCubit &tooltip = m_window->provider()->tooltip();
    VoiceFloatingToolTipPositionWrapper *layer = m_window->content()->tooltipLayer();
    EXPECT_EQ(layer->shownName(), QString());
    const QList<VoiceFloatingMemberListCell *> cells = strip()->builtCells();
    for (VoiceFloatingMemberListCell *cell : {cells.first(), cells.last()}) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), cell->hoverArea()->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(cell->hoverArea(), &enter);
        EXPECT_TRUE(tooltip.state().visible);
        EXPECT_EQ(tooltip.state().currentUid, cell->member().id);
        EXPECT_EQ(tooltip.state().offset, cell->hoverArea()->mapTo(m_window, QPoint(21, 0)));
        EXPECT_EQ(layer->shownName(), QStringLiteral("用户") + cell->member().id);
        const QRect bubble = layer->bubble();
        EXPECT_TRUE(QRect(QPoint(0, 0), m_window->size()).contains(bubble)) << "kept inside the window";
        EXPECT_LT(bubble.bottom(), tooltip.state().offset.y());
        if (bubble.left() > VoiceFloatingToolTipPositionWrapper::kMargin
            && bubble.right() < layer->width() - VoiceFloatingToolTipPositionWrapper::kMargin - 1) {
            EXPECT_LE(std::abs(bubble.center().x() - tooltip.state().offset.x()), 1) << "centred while there is room";
        } else {
            EXPECT_EQ(bubble.left(), VoiceFloatingToolTipPositionWrapper::kMargin) << "the first cell's bubble is pushed in";
        }
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(cell->hoverArea(), &leave);
        EXPECT_FALSE(tooltip.state().visible);
        EXPECT_EQ(layer->shownName(), QString());
    }
}

TEST(FloatingWindowBuilder, BuildsWithTheNavigationFlagAndAgainOnlyWhenItChanges)
{
    NavService::instance().resetForTest();
    NavService::instance().setVoiceFloatingWindow(true);
    QList<bool> built;
    FloatingWindowBuilder builder([&built](QWidget *, bool floating, QWidget *child) {
        built.append(floating);
        return floating ? new QWidget : child;
    }, new QWidget);
    EXPECT_EQ(built, QList<bool>{true});
    NavService::instance().setVoiceFloatingWindow(true);
    NavService::instance().setVoiceFloatingWindow(false);
    NavService::instance().setVoiceFloatingWindow(false);
    EXPECT_EQ(built, (QList<bool>{true, false}));
    EXPECT_FALSE(builder.isFloating());
    NavService::instance().resetForTest();
}

} // namespace
} // namespace zeph
