#include "ui/pages/mixer/disabled_count_down.h"
#include "ui/widgets/user/user_widgets_test_support.h"
#include "ui/pages/mixer/first_speech_with_button_switch.h"
#include "ui/pages/mixer/mixer_listener.h"
#include "ui/pages/mixer/disabled_tooltip.h"
#include "ui/pages/mixer/headset_icon_wrapper.h"
#include "ui/pages/mixer/microphone_disabled_wrapper.h"
#include "ui/pages/mixer/microphone_enabled_wrapper.h"
#include "ui/pages/mixer/microphone_icon_wrapper.h"
#include "ui/pages/mixer/mixer.h"
#include "ui/pages/mixer/mixer_border.h"
#include "ui/pages/mixer/mixer_call_exit_icon.h"
#include "ui/pages/mixer/mixer_container.h"
#include "ui/pages/mixer/mixer_icon.h"
#include "ui/pages/mixer/mixer_setting_item.h"
#include "ui/pages/mixer/mixer_setting_panel.h"
#include "ui/pages/mixer/mixer_setting_toggle.h"
#include "ui/pages/mixer/remote_user_volume_bar.h"
#include "ui/pages/mixer/speaker_icon_wrapper.h"
#include "ui/pages/mixer/volume_bar.h"
#include "ui/pages/setting/voice/hotkey_input.h"
#include "ui/pages/setting/voice/hotkey_setting.h"
#include "ui/pages/setting/voice/voice_device_selector.h"
#include "ui/pages/setting/voice/voice_device_volume_slider.h"
#include "ui/pages/setting/voice/voice_input_sensitivity.h"
#include "ui/pages/setting/voice/voice_quality_switcher.h"
#include "logic/bloc/voice_setting/voice_setting_bloc.h"
#include "ui/pages/area/voice_channel_detail/voice_detail_toggle.h"
#include "uikit/title_bar/area_voice_detail_page_switch_toggle_wrapper.h"

#include "app_theme/mixer_colors.h"
#include "bloc/bloc_observer.h"
#include "bloc/storage.h"
#include "data/data/account/hotkey_setting_data_provider.h"
#include "data/data/account/notification_data_provider.h"
#include "data/data/provider_test_support.h"
#include "data/data/user_voice_provider.h"
#include "data/sdk/trtc/trtc.h"
#include "etc/audio/audio_player.h"
#include "etc/audio/audio_service.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/overlay/overlay_host.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/value_controls/gradient_slider.h"
#include "ui/widgets/overlay_popup/overlay_popup_close_checks.h"
#include "ui/widgets/overlay_popup/overlay_popup_mixin.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace zeph {
namespace {

using test_support::waitFor;
using namespace std::chrono_literals;

constexpr qint64 kNow = 1'800'000'000'000;

class SilentPlayers final : public AudioPlayerFactory {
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

/// Writes down the events the mixer receives.
class MixerEvents final : public bloc::BlocObserver {
public:
    void onEvent(const bloc::BlocBase &, const bloc::ValueRef &event) override
    {
        if (const MixerEvent *mixer = event.as<MixerEvent>()) {
            events.push_back(*mixer);
        }
        if (const VoiceSettingEvent *device = event.as<VoiceSettingEvent>()) {
            deviceEvents.push_back(*device);
        }
    }
    template <class E>
    [[nodiscard]] std::vector<E> of() const
    {
        std::vector<E> found;
        for (const MixerEvent &event : events) {
            if (const E *typed = std::get_if<E>(&event)) {
                found.push_back(*typed);
            }
        }
        return found;
    }
    std::vector<MixerEvent> events;
    std::vector<VoiceSettingEvent> deviceEvents;
};

void enter(QWidget *widget)
{
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(widget, &event);
}
void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}
void mouse(QWidget *widget, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton,
           Qt::MouseButtons held = Qt::LeftButton)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
QPointF centre(const QWidget *widget) { return {widget->width() / 2.0, widget->height() / 2.0}; }

/// The voice views over a real mixer holder without an engine room (states seeded as the
/// holder would reach them), a fixed clock, an 800 px window with its overlay layer, and the
/// 300 ms check at a tenth.
class MixerViewsTest : public provider_test::ProviderTest {
protected:
    user_widgets_test::FakeUserSource m_users;
    user_widgets_test::FakeImageSource m_images;
    MixerViewsTest()
        : ProviderTest(provider_test::ProviderTestOptions{.timeScale = 0.1})
    {
    }

    void SetUp() override
    {
        ProviderTest::SetUp();
        bloc::Storage::install(bloc::Storage::open(m_dir.filePath(QStringLiteral("store"))));
        m_events = std::make_shared<MixerEvents>();
        bloc::setObserver(m_events);
        static TRTC *engine = new TRTC([] { return nullptr; });
        m_audio = std::make_unique<AudioService>(std::make_unique<SilentPlayers>());
        MixerBloc::Services services;
        services.engine = engine;
        services.audio = m_audio.get();
        services.notifications = &NotificationDataProvider::instance();
        services.hotkeySettings = &HotkeySettingDataProvider::instance();
        services.now = [] { return kNow; };
        m_mixer = std::make_unique<MixerBloc>(SessionContext::application(), services);
        m_nav = std::make_unique<NavBloc>(SessionContext::application());
        m_window.resize(800, 500);
        m_window.show();
        NavService::instance().resetForTest();
    }

    void TearDown() override
    {
        qDeleteAll(m_window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
        m_mixer->close();
        m_nav->close();
        QCoreApplication::sendPostedEvents();
        m_nav.reset();
        m_mixer.reset();
        bloc::setObserver(nullptr);
        bloc::Storage::install(nullptr);
        ProviderTest::TearDown();
    }

    MixerContext context()
    {
        MixerContext c;
        c.mixer = m_mixer.get();
        c.nav = m_nav.get();
        c.isFloating = [this] { return m_floating; };
        c.now = [] { return kNow; };
        return c;
    }
    void seed(const std::function<void(MixerState &)> &change)
    {
        MixerState next = m_mixer->state();
        change(next);
        m_mixer->seedForPreview(next);
    }
    template <class W>
    W *place(W *view, QPoint at)
    {
        view->setParent(&m_window);
        view->move(at);
        view->adjustSize();
        view->show();
        return view;
    }

    QWidget m_window;
    std::shared_ptr<MixerEvents> m_events;
    std::unique_ptr<AudioService> m_audio;
    std::unique_ptr<MixerBloc> m_mixer;
    std::unique_ptr<NavBloc> m_nav;
    bool m_floating = false;
};

TEST_F(MixerViewsTest, APopupStaysOverItsBridgeAndWhileDraggingAndClosesSoonAfterTheLastLeave)
{
    auto *microphone = place(new MicrophoneEnabledWrapper(context(), {}), QPoint(300, 40));
    OverlayPopupMixin &popup = microphone->popup();
    EXPECT_FALSE(popup.checking()) << "an idle icon runs no timer";
    ui::BoxedIcon *button = microphone->icon()->button();
    ASSERT_NE(button, nullptr);
    enter(button);
    ASSERT_TRUE(popup.isOpen());
    EXPECT_TRUE(popup.checking());
    const QRect iconBox(button->mapTo(&m_window, QPoint(0, 0)), button->size());
    EXPECT_EQ(popup.popup()->geometry().top(), iconBox.bottom() + 1) << "the bridge hangs from the icon's foot";
    EXPECT_EQ(popup.bridge()->size(), QSize(20, 18));

    // Down from the icon through the bridge into the content: several checks pass, it stays.
    leave(button);
    enter(popup.bridge());
    leave(popup.bridge());
    enter(popup.content());
    EXPECT_TRUE(closeChecksPass(popup, 3)) << "three checks must pass without closing it";
    EXPECT_TRUE(popup.isOpen());

    // A drag that leaves the popup keeps it until the release.
    ui::GradientSlider *slider = microphone->volumeBar()->slider();
    mouse(slider, QEvent::MouseButtonPress, centre(slider));
    leave(popup.content());
    mouse(slider, QEvent::MouseMove, QPointF(slider->width() + 60, 50));
    EXPECT_TRUE(closeChecksPass(popup, 3)) << "three checks while the button is held";
    EXPECT_TRUE(popup.isOpen());
    mouse(slider, QEvent::MouseButtonRelease, QPointF(slider->width() + 60, 50), Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(waitFor([&] { return !popup.isOpen(); }, timing::scaled(300ms) + 500ms));
    EXPECT_FALSE(popup.checking());
}

TEST_F(MixerViewsTest, PopupsKeepNinetyPixelsEachSideOfTheirCentreAndOpenAboveForTheShareIcon)
{
    struct Case {
        int iconCentre;
        int shift;
    };
    for (const Case c : {Case{800 - 40, -50}, Case{30, 60}, Case{400, 0}}) {
        auto *microphone = place(new MicrophoneEnabledWrapper(context(), {}), QPoint(0, 40));
        microphone->move(c.iconCentre - microphone->icon()->button()->width() / 2, 40);
        enter(microphone->icon()->button());
        ASSERT_TRUE(microphone->popup().isOpen());
        EXPECT_EQ(microphone->popup().popup()->geometry().center().x() + 1 - (microphone->popup().popup()->width() % 2),
                  c.iconCentre + c.shift)
            << c.iconCentre;
        delete microphone;
    }
    auto *icon = place(new QWidget, QPoint(400, 300));
    icon->resize(20, 20);
    OverlayPopupMixin above(icon, OverlayPopupMixin::Placement::above);
    above.showOverlay(new QLabel(QStringLiteral("x")));
    ASSERT_TRUE(above.isOpen());
    EXPECT_EQ(above.popup()->geometry().bottom() + 1, 300) << "its foot at the icon's top";
    EXPECT_GT(above.bridge()->y(), above.content()->y()) << "the bridge below the content";
}

TEST_F(MixerViewsTest, VolumePopupsShowTheScaleAndSendTheFraction)
{
    seed([](MixerState &s) {
        s.microphoneVolume = 0.5;
        s.headsetVolume = 1.0;
    });
    auto *microphone = place(new MicrophoneEnabledWrapper(context(), {}), QPoint(300, 40));
    enter(microphone->icon()->button());
    ASSERT_NE(microphone->volumeBar(), nullptr);
    EXPECT_EQ(microphone->volumeBar()->label(), QStringLiteral("100"));
    microphone->volumeBar()->slider()->props().onChanged(150);
    ASSERT_FALSE(m_events->of<MixerVolumeUpdate>().empty());
    EXPECT_EQ(m_events->of<MixerVolumeUpdate>().back(), (MixerVolumeUpdate{0.75, VoiceDeviceType::microphone}));

    auto *headset = place(new HeadsetIconWrapper(context()), QPoint(360, 40));
    enter(headset->icon()->button());
    ASSERT_NE(headset->volumeBar(), nullptr);
    EXPECT_EQ(headset->volumeBar()->label(), QStringLiteral("120"));
    seed([](MixerState &s) { s.headsetVolume = 0.5; });
    EXPECT_EQ(headset->volumeBar()->label(), QStringLiteral("60")) << "the open popup follows the stored volume";

    // The floating window opens no volume popup.
    leave(headset->icon()->button());
    headset->popup().hideOverlay();
    m_floating = true;
    enter(headset->icon()->button());
    EXPECT_FALSE(headset->popup().isOpen());
    auto *floatingMicrophone = place(new MicrophoneEnabledWrapper(context(), {}), QPoint(300, 120));
    enter(floatingMicrophone->icon()->button());
    EXPECT_FALSE(floatingMicrophone->popup().isOpen());
}

TEST_F(MixerViewsTest, TheClosedMicrophoneIsGreyAndItsPopupCountsTheBanDown)
{
    seed([](MixerState &s) {
        s.voiceEntered = true;
        s.channelId = QStringLiteral("v1");
        s.channelAreaId = QStringLiteral("20001");
        s.forceMutedEndTime = kNow + 65'000;
    });
    auto *wrapper = place(new MicrophoneIconWrapper(context()), QPoint(300, 40));
    MicrophoneDisabledWrapper *closed = wrapper->disabledView();
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->icon()->button(), nullptr) << "greyed: a plain picture without clicks";
    EXPECT_EQ(closed->icon()->source(), QStringLiteral("assets/vectors/mixer/mic_off.svg"));
    m_floating = true; // the reason shows in the floating window too
    enter(closed);
    ASSERT_TRUE(closed->popup().isOpen());
    auto *tooltip = closed->popup().popup()->findChild<DisabledTooltip *>();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->text(), QStringLiteral("你已被静音，剩余 01分05秒"));

    EXPECT_EQ(DisabledCountDown::textFor(65'999), QStringLiteral("你已被静音，剩余 01分05秒"));
    EXPECT_EQ(DisabledCountDown::textFor(-5), QStringLiteral("你已被静音，剩余 0秒"));

    // The ban ends; the level may not speak here: the other reason.
    seed([](MixerState &s) {
        s.forceMutedEndTime = 0;
        s.level = 2;
        s.channelDisableVoice = {2};
    });
    ASSERT_NE(wrapper->disabledView(), nullptr);
    EXPECT_EQ(tooltip->text(), DisabledTooltip::kIdentityMuted);
    seed([](MixerState &s) { s.channelDisableVoice = {}; });
    ASSERT_NE(wrapper->enabledView(), nullptr);
    EXPECT_EQ(wrapper->enabledView()->icon()->source(), QStringLiteral("assets/vectors/mixer/mic.svg"));
}

TEST_F(MixerViewsTest, TheMicrophoneRebuildsOnlyForItsOwnInputsAndLightsWhileTalking)
{
    auto *wrapper = place(new MicrophoneIconWrapper(context()), QPoint(300, 40));
    const int built = wrapper->rebuilds();
    seed([](MixerState &s) { s.headsetVolume = 0.3; });
    EXPECT_EQ(wrapper->rebuilds(), built) << "a headset volume is none of the microphone's business";
    seed([](MixerState &s) { s.realtimeVolume = 0.5; });
    EXPECT_EQ(wrapper->rebuilds(), built + 1) << "the talking flag alone rebuilds it";
    EXPECT_EQ(wrapper->enabledView()->icon()->source(), QStringLiteral("assets/vectors/mixer/microphone_activate.svg"));
    seed([](MixerState &s) { s.isFreeSpeech = false; });
    EXPECT_EQ(wrapper->enabledView()->icon()->source(), QStringLiteral("assets/vectors/mixer/keyboard_activate.svg"));
    seed([](MixerState &s) { s.microphoneEnabled = false; });
    EXPECT_EQ(wrapper->enabledView()->icon()->source(), QStringLiteral("assets/vectors/mixer/keyboard_off.svg"));

    auto *headset = place(new HeadsetIconWrapper(context()), QPoint(360, 40));
    const int headsetBuilt = headset->rebuilds();
    seed([](MixerState &s) { s.realtimeVolume = 0.0; });
    EXPECT_EQ(headset->rebuilds(), headsetBuilt);
    seed([](MixerState &s) { s.headsetEnabled = false; });
    EXPECT_EQ(headset->icon()->source(), QStringLiteral("assets/vectors/mixer/headphone_off.svg"));
}

TEST_F(MixerViewsTest, TheFrameColourFollowsTheDelayAndTheLeaveIconOnlyInAChannel)
{
    auto *mixer = place(new Mixer(context(), QStringLiteral("10001"), nullptr, m_users, m_images), QPoint(142, 27));
    MixerContainer *container = mixer->container();
    EXPECT_EQ(container->border()->frameColor(), QColor::fromRgba(app_theme::MixerColors::idle));
    EXPECT_FALSE(container->callExit()->isVisible());
    struct Case {
        int delay;
        QRgb colour;
    };
    for (const Case c : {Case{0, app_theme::MixerColors::good}, Case{100, app_theme::MixerColors::good},
                         Case{101, app_theme::MixerColors::middle}, Case{301, app_theme::MixerColors::bad}}) {
        seed([&c](MixerState &s) {
            s.voiceEntered = true;
            s.channelId = QStringLiteral("v1");
            s.networkDelay = std::chrono::milliseconds(c.delay);
        });
        EXPECT_EQ(container->border()->frameColor(), QColor::fromRgba(c.colour)) << c.delay;
    }
    EXPECT_TRUE(container->callExit()->isVisible());
    EXPECT_NE(container->callExit()->icon()->button(), nullptr);
    EXPECT_EQ(MixerBorder::colorFor({NetworkDelayState::bad, true, false, true}), QColor::fromRgba(app_theme::MixerColors::badHover));
    EXPECT_EQ(MixerBorder::colorFor({NetworkDelayState::good, false, true, true}),
              QColor::fromRgba(app_theme::MixerColors::goodPressed));

    // The leave icon leaves and tells the server.
    container->callExit()->icon()->button()->props().onTap();
    ASSERT_FALSE(m_events->of<MixerChannelExit>().empty());
    EXPECT_EQ(m_events->of<MixerChannelExit>().back(), (MixerChannelExit{true, QStringLiteral("clickMixerCallExitIcon")}));
}

TEST_F(MixerViewsTest, TheRightButtonAloneOpensThePanelButNotOverTheFloatingWindow)
{
    auto *mixer = place(new Mixer(context(), QStringLiteral("10001"), nullptr, m_users, m_images), QPoint(142, 27));
    QWidget *headsetButton = mixer->container()->headset()->icon()->button();
    const auto panel = [this] { return m_window.findChild<MixerSettingPanel *>(); };

    mouse(headsetButton, QEvent::MouseButtonPress, centre(headsetButton), Qt::RightButton, Qt::RightButton | Qt::LeftButton);
    EXPECT_EQ(panel(), nullptr) << "another button held with the right one";
    m_floating = true;
    mouse(headsetButton, QEvent::MouseButtonPress, centre(headsetButton), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(panel(), nullptr) << "no panel while floating";
    m_floating = false;
    mouse(headsetButton, QEvent::MouseButtonPress, centre(headsetButton), Qt::RightButton, Qt::RightButton);
    ASSERT_NE(panel(), nullptr) << "over an icon too";
    EXPECT_EQ(panel()->mapTo(&m_window, QPoint(0, 0)), QPoint(162, 70));
    EXPECT_EQ(panel()->rowTitles().first(), QStringLiteral("发言方式")) << "out of a channel, no developer lines";
    EXPECT_TRUE(m_events->of<MixerToggleHeadset>().empty()) << "a right press is not a click";
}

TEST_F(MixerViewsTest, ThePanelShowsTheModeAndSwitchesAndItsJumpsClose)
{
    seed([](MixerState &s) { s.speechHotkeyCode = {}; });
    int closed = 0;
    auto *panel = place(new MixerSettingPanel(context(), [&closed] { ++closed; }), QPoint(162, 70));
    EXPECT_EQ(panel->rowTitles(), (QStringList{"发言方式", "自由发言", "按键说话", "-", "语音改善", "回声消除", "AI智能降噪",
                                               "麦克风增强", "-", "语音设置"}));
    auto *pushToTalk = panel->findChild<MixerSettingToggle *>(QStringLiteral("按键说话"));
    ASSERT_NE(pushToTalk, nullptr);
    EXPECT_EQ(pushToTalk->props().subtitle, QStringLiteral("未设置"));
    pushToTalk->props().onChanged(true);
    EXPECT_EQ(m_events->of<MixerSpeechModeChanged>().back(), MixerSpeechModeChanged{false});
    auto *boost = panel->findChild<MixerSettingToggle *>(QStringLiteral("麦克风增强"));
    ASSERT_NE(boost, nullptr);
    mouse(boost->item(), QEvent::MouseButtonPress, centre(boost->item()));
    mouse(boost->item(), QEvent::MouseButtonRelease, centre(boost->item()), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(m_events->of<MixerMicrophoneBoostChange>().back(), MixerMicrophoneBoostChange{true});
    EXPECT_EQ(closed, 0) << "the toggles keep the panel open";

    seed([](MixerState &s) { s.microphoneBoost = true; });
    EXPECT_NE(panel->findChild<MixerSettingToggle *>(QStringLiteral("麦克风增强 checked")), nullptr) << "it shows the new state";

    auto *settings = panel->findChild<MixerSettingItem *>(QStringLiteral("语音设置"));
    ASSERT_NE(settings, nullptr);
    settings->props().onTap();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(waitFor([&] { return m_nav->state().route.startsWith(QLatin1String("/setting/voice")); }));

    // The developer lines, in a connected channel.
    setSwitches({{"ZEPH_DEV_ENABLE_MIXER_MORE_ACTIONS", "true"}});
    seed([](MixerState &s) {
        s.voiceEntered = true;
        s.channelId = QStringLiteral("v1");
        s.channelName = QStringLiteral("语音一");
        s.connectionStatus = ConnectionStatus::succeed;
        s.networkDelay = 42ms;
    });
    EXPECT_EQ(panel->rowTitles().mid(0, 4), (QStringList{"title", "前往域详情页", "退出通话", "-"}));
}

TEST_F(MixerViewsTest, SpeakerIconsStartAtTheDefaultSendStepsThenOneStoreAndMuteKeepingTheVolume)
{
    UserVoiceProvider &voices = UserVoiceProvider::instance();
    std::vector<AreaUserVolumeChange> sent;
    auto *speaker = place(new SpeakerIconWrapper(QStringLiteral("10002"), [&sent](const AreaUserVolumeChange &c) { sent.push_back(c); },
                                                 voices),
                          QPoint(300, 40));
    enter(speaker->icon()->button());
    ASSERT_NE(speaker->volumeBar(), nullptr);
    EXPECT_EQ(speaker->volumeBar()->label(), QStringLiteral("100")) << "0.5 of 200 for a user never adjusted";

    // A real drag from the thumb to three quarters of the track.
    ui::GradientSlider *slider = speaker->volumeBar()->slider();
    const QRectF track = slider->trackRect();
    mouse(slider, QEvent::MouseButtonPress, slider->thumbCentre());
    for (const double fraction : {0.6, 0.7, 0.75}) {
        mouse(slider, QEvent::MouseMove, QPointF(track.left() + track.width() * fraction, track.center().y()));
    }
    mouse(slider, QEvent::MouseButtonRelease, QPointF(track.left() + track.width() * 0.75, track.center().y()), Qt::LeftButton,
          Qt::NoButton);
    ASSERT_GE(sent.size(), 2U);
    EXPECT_TRUE(std::all_of(sent.begin(), sent.end() - 1, [](const AreaUserVolumeChange &c) { return !c.save; }));
    EXPECT_TRUE(sent.back().save);
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const AreaUserVolumeChange &c) { return c.save; }), 1);
    EXPECT_NEAR(sent.back().volume, 0.75, 0.01);
    EXPECT_NEAR(sent.at(sent.size() - 2).volume, sent.back().volume, 1e-9);

    // Muting keeps the volume; the stored pair is followed by every copy.
    sent.clear();
    speaker->icon()->button()->props().onTap();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_FALSE(sent.front().enabled);
    EXPECT_TRUE(sent.front().save);
    EXPECT_NEAR(sent.front().volume, 0.75, 0.01);
    EXPECT_EQ(speaker->icon()->source(), QStringLiteral("assets/vectors/screen_share/screen_share_tools_volume_off.svg"));
    voices.updateUserVoice(QStringLiteral("10002"), true, 0.25);
    ASSERT_TRUE(waitFor([&] { return speaker->on() && speaker->shownVolume() == 50; }));
}

TEST_F(MixerViewsTest, TheMenuVolumeRowMovesWithoutStoringAndStoresAtTheEndAndTheToggle)
{
    struct Sent {
        double volume;
        bool on;
        bool save;
    };
    std::vector<Sent> sent;
    RemoteUserVolumeBarProps props;
    props.uid = QStringLiteral("10002");
    props.onChanged = [&sent](double v, bool on) { sent.push_back({v, on, false}); };
    props.onChangeEnd = [&sent](double v, bool on) { sent.push_back({v, on, true}); };
    props.onSwitch = [&sent](double v, bool on) { sent.push_back({v, on, true}); };
    auto *row = place(new RemoteUserVolumeBar(props, &UserVoiceProvider::instance()), QPoint(100, 100));
    EXPECT_EQ(row->slider()->label(), QStringLiteral("100"));
    ui::GradientSlider *slider = row->slider()->slider();
    const QRectF track = slider->trackRect();
    mouse(slider, QEvent::MouseButtonPress, slider->thumbCentre());
    mouse(slider, QEvent::MouseMove, QPointF(track.left(), track.center().y()));
    mouse(slider, QEvent::MouseButtonRelease, QPointF(track.left(), track.center().y()), Qt::LeftButton, Qt::NoButton);
    ASSERT_GE(sent.size(), 2U);
    EXPECT_FALSE(sent.front().save);
    EXPECT_TRUE(sent.back().save);
    EXPECT_EQ(sent.back().volume, 0.0);
    EXPECT_EQ(row->slider()->label(), QStringLiteral("0"));
    sent.clear();
    row->icon()->button()->props().onTap();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_FALSE(sent.front().on);
    EXPECT_TRUE(sent.front().save);
}

TEST_F(MixerViewsTest, TheFirstPushToTalkNoticeOpensOnceAndIsRecorded)
{
    MixerListener::resetForTest();
    auto *wrapper = place(new MicrophoneIconWrapper(context()), QPoint(300, 40));
    const auto notices = [this] { return m_window.findChildren<FirstSpeechWithButtonSwitch *>().size(); };
    seed([](MixerState &s) { s.isFreeSpeech = false; });
    EXPECT_EQ(notices(), 0) << "not outside a voice channel";
    seed([](MixerState &s) {
        s.voiceEntered = true;
        s.channelId = QStringLiteral("v1");
    });
    ASSERT_EQ(notices(), 1);
    auto *notice = m_window.findChild<FirstSpeechWithButtonSwitch *>();
    EXPECT_NE(notice->findChild<ui::FixedText *>(), nullptr);
    EXPECT_EQ(m_events->of<MixerDidFinishFirstSpeechWithButton>().size(), 1U);
    seed([](MixerState &s) { s.isFreeSpeech = true; });
    seed([](MixerState &s) { s.isFreeSpeech = false; });
    EXPECT_EQ(notices(), 1) << "once a run";
    Q_UNUSED(wrapper);
}

TEST_F(MixerViewsTest, DeviceRowsOfferTheDefaultByItsChoiceAndShowTheVolumesOnTheirScales)
{
    static TRTC *engine = new TRTC([] { return nullptr; });
    VoiceSettingBloc devices(engine);
    VoiceSettingState listed;
    listed.microphoneDeviceList = {{"m1", "测试音调", true}, {"m1", "测试音调", false}, {"m2", "USB Mic", false}};
    listed.selectedMicrophoneDeviceId = QStringLiteral("default");
    devices.seedForPreview(listed);
    auto *microphones = place(new VoiceDeviceSelector(devices, VoiceDeviceType::microphone), QPoint(40, 60));
    const auto &config = microphones->select()->config();
    ASSERT_EQ(config.options.size(), 3);
    EXPECT_EQ(config.options.at(0).value, QStringLiteral("default"));
    EXPECT_EQ(config.options.at(0).label, QStringLiteral("默认 - 测试音调"));
    EXPECT_EQ(config.options.at(2).value, QStringLiteral("m2"));
    EXPECT_EQ(config.visibleRows, 4);
    config.onChanged(QStringLiteral("default"));
    ASSERT_FALSE(m_events->deviceEvents.empty());
    EXPECT_EQ(std::get<VoiceSettingDeviceChanged>(m_events->deviceEvents.back()),
              (VoiceSettingDeviceChanged{VoiceDeviceType::microphone, QStringLiteral("default"), false}));

    auto *headsets = place(new VoiceDeviceSelector(devices, VoiceDeviceType::headset), QPoint(40, 120));
    EXPECT_TRUE(headsets->select()->config().options.isEmpty());
    EXPECT_FALSE(headsets->select()->config().enabled) << "nothing to choose sends nothing";
    EXPECT_EQ(headsets->select()->config().placeholder, QStringLiteral("未检测到设备"));

    seed([](MixerState &s) {
        s.microphoneVolume = 0.65;
        s.headsetVolume = 1.0;
    });
    auto *microphoneVolume = place(new VoiceDeviceVolumeSlider(context(), VoiceDeviceType::microphone), QPoint(300, 60));
    auto *headsetVolume = place(new VoiceDeviceVolumeSlider(context(), VoiceDeviceType::headset), QPoint(300, 120));
    EXPECT_EQ(microphoneVolume->bar()->label(), QStringLiteral("130"));
    EXPECT_EQ(headsetVolume->bar()->label(), QStringLiteral("120"));
    headsetVolume->bar()->slider()->props().onChanged(60);
    EXPECT_EQ(m_events->of<MixerVolumeUpdate>().back(), (MixerVolumeUpdate{0.5, VoiceDeviceType::headset}));

    auto *quality = place(new VoiceQualitySwitcher(devices), QPoint(40, 200));
    EXPECT_EQ(quality->text(), QStringLiteral("quality: VoiceQualityMode.normal"));
    auto *sensitivity = place(new VoiceInputSensitivity(devices), QPoint(40, 240));
    EXPECT_EQ(sensitivity->text(), QStringLiteral("麦克风敏感度: 禁用 "));
    devices.close();
}

TEST_F(MixerViewsTest, TheHotkeyListShowsThreeBindingsWithoutTheMusicBotAndRecordsAndClears)
{
    auto *list = place(new HotKeySetting(context()), QPoint(40, 40));
    EXPECT_EQ(list->labels(), (QStringList{"麦克风开启/关闭", "扬声器开启/关闭", "自由发言/按键说话"}));
    HotkeyInput *microphone = list->input(HotkeyRecordingType::microphone);
    ASSERT_NE(microphone, nullptr);
    EXPECT_EQ(microphone->text(), QStringLiteral("未设置"));
    microphone->props().onStartRecording();
    EXPECT_EQ(m_events->of<MixerHotkeyCodeStartRecording>().back(), MixerHotkeyCodeStartRecording{HotkeyRecordingType::microphone});
    seed([](MixerState &s) { s.hotkeyRecordingType = HotkeyRecordingType::microphone; });
    EXPECT_TRUE(microphone->props().recording);

    setSwitches({{"ZEPH_DEV_ENABLED_MUSIC_BOT", "true"}});
    auto *withBot = place(new HotKeySetting(context()), QPoint(40, 300));
    EXPECT_EQ(withBot->labels().size(), 4);
    EXPECT_EQ(withBot->labels().last(), QStringLiteral("Music Bot 暂停/继续播放"));
}

TEST_F(MixerViewsTest, TheVoiceDetailToggleShowsInAChannelAndAsksForTheOtherSettingUnlessLocked)
{
    auto *toggle = new VoiceDetailToggle(m_mixer.get(), m_nav.get(), &m_window);
    EXPECT_FALSE(toggle->isVisible()); // in no voice channel
    struct Case {
        bool shown;
        QString tooltip;
    };
    for (const Case &c : {Case{true, QStringLiteral("收起语音频道")}, Case{false, QStringLiteral("展开语音频道")}}) {
        SCOPED_TRACE(c.tooltip.toStdString());
        seed([&c](MixerState &s) {
            s.channelId = QStringLiteral("v1");
            s.channelAreaId = QStringLiteral("20001");
            s.showVoiceChannelDetailSetting = c.shown;
        });
        EXPECT_TRUE(toggle->isVisible());
        EXPECT_EQ(toggle->toggle()->props().tooltip, c.tooltip);
        toggle->toggle()->props().onTap();
        ASSERT_TRUE(waitFor([&] { return !m_events->of<MixerShowVoiceChannelDetailChanged>().empty(); }));
        EXPECT_EQ(m_events->of<MixerShowVoiceChannelDetailChanged>().back(), (MixerShowVoiceChannelDetailChanged{!c.shown, true}));
        m_events->events.clear();
    }

    // Unsaved settings lock navigation: the click only warns.
    m_nav->add(NavChangeLock{true});
    ASSERT_TRUE(waitFor([&] { return m_nav->state().isLock; }));
    toggle->toggle()->props().onTap();
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(m_events->of<MixerShowVoiceChannelDetailChanged>().empty());

    seed([](MixerState &s) { s.channelId.clear(); });
    EXPECT_FALSE(toggle->isVisible());
}

} // namespace
} // namespace zeph
