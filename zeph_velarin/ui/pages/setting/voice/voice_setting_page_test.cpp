#include "ui/pages/setting/voice/voice_setting_page.h"

#include "ui/pages/setting/voice/advanced_voice_setting.h"
#include "ui/pages/setting/voice/hotkey_binding_rows.h"
#include "ui/pages/setting/voice/hotkey_input.h"
#include "ui/pages/setting/voice/hotkey_setting.h"
#include "ui/pages/setting/voice/realtime_voice_volume.h"
#include "ui/pages/setting/voice/voice_setting_item.h"
#include "ui/pages/setting/voice/voice_device_selector.h"
#include "ui/pages/setting/voice/voice_device_volume_slider.h"
#include "ui/pages/setting/voice/microphone_tester_row.h"
#include "ui/pages/setting/voice/voice_device_setting_row.h"
#include "ui/pages/setting/voice/voice_speech_mode_setting.h"

#include "bloc/bloc_observer.h"
#include "bloc/storage.h"
#include "data/data/account/hotkey_setting_data_provider.h"
#include "data/data/account/notification_data_provider.h"
#include "data/data/provider_test_support.h"
#include "data/sdk/trtc/trtc.h"
#include "etc/audio/audio_player.h"
#include "etc/audio/audio_service.h"
#include "input_hook/fake_event_channel.h"
#include "input_hook/fake_method_channel.h"
#include "input_hook/hook_channels.h"
#include "input_hook/method_channel.h"
#include "keyboard_event/virtual_key_names.h"
#include "logic/bloc/voice_setting/voice_setting_bloc.h"
#include "mouse_event/mouse_event_plugin.h"
#include "logic/hotkey/hotkey_service.h"
#include "logic/hotkey/key_code_ext_on_set_int.h"
#include "uikit/buttons/button.h"
#include "ui/pages/mixer/volume_bar.h"
#include "uikit/value_controls/customer_switch.h"
#include "uikit/value_controls/gradient_slider.h"
#include "uikit/value_controls/radio_bar.h"
#include "ui/widgets/microphone_tester/microphone_tester.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zeph {
namespace {

using test_support::waitFor;

QVariantList press(int code) { return {0, code, 0, 0, 0, 0}; }
QVariantList release(int code) { return {1, code, 0, 0x80, 0, 0}; }

constexpr int kF2 = 113;
constexpr int kControl = 162;
constexpr int kShift = 160;

class SilentSettingPlayers final : public AudioPlayerFactory {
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
class SettingMixerEvents final : public bloc::BlocObserver {
public:
    void onEvent(const bloc::BlocBase &, const bloc::ValueRef &event) override
    {
        if (const MixerEvent *mixer = event.as<MixerEvent>()) {
            events.push_back(*mixer);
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
};

void enterAt(QWidget *widget, QPoint at = {1, 1})
{
    QEnterEvent event(at, at, widget->mapToGlobal(QPointF(at)));
    QCoreApplication::sendEvent(widget, &event);
}

/// The page over a real mixer holder (its engine has no SDK room), a device holder seeded as
/// the engine's poll would fill it, the hotkeys over fake hook channels and the test service
/// keeping the stored bindings.
class VoiceSettingPageTest : public provider_test::ProviderTest {
protected:
    VoiceSettingPageTest()
        : ProviderTest(provider_test::ProviderTestOptions{.timeScale = 0.05})
    {
    }

    void SetUp() override
    {
        ProviderTest::SetUp();
        bloc::Storage::install(bloc::Storage::open(m_dir.filePath(QStringLiteral("store"))));
        m_events = std::make_shared<SettingMixerEvents>();
        bloc::setObserver(m_events);
        input_hook::HookChannels::install(&m_keys, &m_mice, &m_methods);
        mouse_event::MouseEventPlugin::resetForTest();
        keyboard_event::VirtualKeyNames::resetForTest();
        HotkeyService::resetForTest();
        input_hook::ChannelMap names;
        names.entries = {{kF2, QVariantList{"F2"}}, {kControl, QVariantList{"Control"}}, {kShift, QVariantList{"Shift"}}};
        m_methods.answer(QStringLiteral("getVirtualKeyMap"), 0, QVariant::fromValue(input_hook::ChannelMap{}));
        m_methods.answer(QStringLiteral("getVirtualKeyMap"), 1, QVariant::fromValue(names));

        static TRTC *engine = new TRTC([] { return nullptr; });
        m_engine = engine;
        m_audio = std::make_unique<AudioService>(std::make_unique<SilentSettingPlayers>());
        MixerBloc::Services services;
        services.engine = m_engine;
        services.hotkeys = &HotkeyService::instance();
        services.audio = m_audio.get();
        services.notifications = &NotificationDataProvider::instance();
        services.hotkeySettings = &HotkeySettingDataProvider::instance();
        m_mixer = std::make_unique<MixerBloc>(SessionContext::application(), services);
        m_devices = std::make_unique<VoiceSettingBloc>(m_engine);
        VoiceSettingState listed;
        listed.headsetDeviceList = {{"out", "扬声器一", true}, {"out", "扬声器一", false}};
        listed.selectedHeadsetDeviceId = QStringLiteral("default");
        m_devices->seedForPreview(listed);
        // Started as the window starts it: the key names, the engine's streams, the stored
        // settings and bindings (F2 to talk on a first start).
        m_mixer->add(MixerInitialize{});
        ASSERT_TRUE(waitFor([&] { return !m_mixer->state().speechHotkeyCode.isEmpty() && !m_mixer->isBusy(); }));
        m_window.resize(720, 1400);
        m_window.show();
    }

    void TearDown() override
    {
        qDeleteAll(m_window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
        m_devices->close();
        m_mixer->close();
        (void)test_support::flushPosted();
        m_devices.reset();
        m_mixer.reset();
        HotkeyService::resetForTest();
        mouse_event::MouseEventPlugin::resetForTest();
        input_hook::HookChannels::install(nullptr, nullptr, nullptr);
        keyboard_event::VirtualKeyNames::resetForTest();
        bloc::setObserver(nullptr);
        bloc::Storage::install(nullptr);
        ProviderTest::TearDown();
    }

    MixerContext context()
    {
        MixerContext c;
        c.mixer = m_mixer.get();
        c.isFloating = [] { return false; };
        return c;
    }
    VoiceSettingPage *page(VoiceVolumeSource volumes = {})
    {
        auto *made = new VoiceSettingPage(context(), *m_devices, std::move(volumes), &m_window);
        made->resize(m_window.size());
        made->show();
        return made;
    }
    void seed(const std::function<void(MixerState &)> &change)
    {
        MixerState next = m_mixer->state();
        change(next);
        m_mixer->seedForPreview(next);
    }
    static void tap(QWidget *widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }
    static void tap(QWidget *widget) { tap(widget, widget->rect().center()); }
    /// The stored bindings document, parsed.
    [[nodiscard]] std::optional<HotkeySetting> stored()
    {
        const auto &document = m_service.data()["hotkeyDocument"];
        if (!document.is_string()) {
            return std::nullopt;
        }
        return HotkeySettingDataProvider::parseDocument(QString::fromStdString(document.get<std::string>()));
    }

    QWidget m_window;
    std::shared_ptr<SettingMixerEvents> m_events;
    TRTC *m_engine = nullptr;
    std::unique_ptr<AudioService> m_audio;
    std::unique_ptr<MixerBloc> m_mixer;
    std::unique_ptr<VoiceSettingBloc> m_devices;
    input_hook::FakeEventChannel m_keys{QStringLiteral("keyboard_event/event")};
    input_hook::FakeEventChannel m_mice{QStringLiteral("mouse_event/event")};
    input_hook::FakeMethodChannel m_methods{QStringLiteral("keyboard_event")};
};

TEST_F(VoiceSettingPageTest, ThePageShowsItsSectionsInOrderAndAMissingMicrophoneStillHasItsVolume)
{
    VoiceSettingPage *shown = page();
    EXPECT_EQ(shown->headings(), (QStringList{"麦克风测试", "快捷键", "语音改善"}));
    EXPECT_LT(shown->deviceRow(VoiceDeviceType::microphone)->y(), shown->deviceRow(VoiceDeviceType::headset)->y());
    EXPECT_LT(shown->deviceRow(VoiceDeviceType::headset)->y(), shown->testerRow()->y());
    EXPECT_LT(shown->testerRow()->y(), shown->speechMode()->y());
    EXPECT_LT(shown->speechMode()->y(), shown->hotkeys()->y());
    EXPECT_LT(shown->hotkeys()->y(), shown->improvements()->y());

    VoiceDeviceSettingRow *microphone = shown->deviceRow(VoiceDeviceType::microphone);
    const auto &none = microphone->selector()->select()->config();
    EXPECT_TRUE(none.options.isEmpty());
    EXPECT_EQ(none.placeholder, QStringLiteral("未检测到设备"));
    microphone->slider()->bar()->slider()->props().onChanged(50);
    ASSERT_FALSE(m_events->of<MixerVolumeUpdate>().empty());
    EXPECT_EQ(m_events->of<MixerVolumeUpdate>().back(), (MixerVolumeUpdate{0.25, VoiceDeviceType::microphone}));
    ASSERT_TRUE(waitFor([&] { return m_mixer->state().microphoneVolume == 0.25; }));
    EXPECT_EQ(microphone->slider()->bar()->label(), QStringLiteral("50"));

    const auto &headsets = shown->deviceRow(VoiceDeviceType::headset)->selector()->select()->config();
    ASSERT_EQ(headsets.options.size(), 2);
    EXPECT_EQ(headsets.options.at(0).label, QStringLiteral("默认 - 扬声器一"));

    for (HotkeyRecordingType type : {HotkeyRecordingType::microphone, HotkeyRecordingType::headset, HotkeyRecordingType::freeSpeech}) {
        EXPECT_EQ(shown->hotkeys()->row(type)->size(), QSize(566, 41));
    }
    EXPECT_EQ(shown->speechMode()->key()->size(), QSize(566, 41));
    EXPECT_EQ(shown->speechMode()->key()->input()->text(), QStringLiteral("F2"));
}

// The level reports reach the row through the mixer as the engine sends them (0 to 1).
TEST_F(VoiceSettingPageTest, TheMicrophoneTestLightsItsMarksByTheLevelAndAStopClearsThemAtOnce)
{
    MicrophoneTester *tester = page()->tester();
    EXPECT_EQ(tester->button()->props().text, QStringLiteral("开始试麦"));
    tap(tester->button());
    ASSERT_TRUE(waitFor([&] { return tester->isTesting(); }));
    EXPECT_EQ(tester->button()->props().text, QStringLiteral("停止测试"));
    EXPECT_EQ(m_events->of<StartMicTester>().size(), 1U);

    const struct {
        int report;
        int lit;
    } levels[] = {{50, 23}, {100, 46}, {1, 0}, {3, 1}, {0, 0}, {99, 45}};
    for (const auto &level : levels) {
        Q_EMIT m_engine->testerVolumeChanged(level.report / 100.0);
        EXPECT_TRUE(waitFor([&] { return tester->litCount() == level.lit; })) << level.report << " lit " << tester->litCount();
    }
    Q_EMIT m_engine->testerVolumeChanged(0.8);
    ASSERT_TRUE(waitFor([&] { return tester->litCount() == 36; }));
    tap(tester->button());
    ASSERT_TRUE(waitFor([&] { return !m_mixer->state().isTesterRecording; }));
    EXPECT_EQ(tester->litCount(), 0) << "no mark waits for the next report";
    EXPECT_EQ(tester->button()->props().text, QStringLiteral("开始试麦"));
    EXPECT_EQ(m_events->of<StopMicTester>().size(), 1U);
}

// The settings window drops the page it leaves: a test still running ends with it.
TEST_F(VoiceSettingPageTest, LeavingThePageEndsARunningMicrophoneTest)
{
    VoiceSettingPage *shown = page();
    tap(shown->tester()->button());
    ASSERT_TRUE(waitFor([&] { return m_mixer->state().isTesterRecording; }));
    delete shown;
    EXPECT_TRUE(waitFor([&] { return !m_mixer->state().isTesterRecording; }));
}

TEST_F(VoiceSettingPageTest, TheHotkeyControlShowsTheNamesTheClearMarkAndRecording)
{
    auto *input = new HotkeyInput(HotkeyInputProps{}, &m_window);
    input->resize(566, HotkeyInput::kHeight);
    input->show();
    int starts = 0;
    int clears = 0;
    const struct {
        const char *what;
        HotkeyKeys keys;
        bool recording;
        bool hovered;
        QString text;
        bool clear;
    } cases[] = {
        {"empty, idle", {}, false, false, "未设置", false},
        {"empty, hovered", {}, false, true, "未设置", false},
        {"empty, recording", {}, true, false, "未设置", false},
        {"a key, idle", {kF2}, false, false, "F2", false},
        {"a key, hovered", {kF2}, false, true, "F2", true},
        {"keys while recording", {kControl, kF2}, true, false, "LCTRL+F2", true},
        {"the fourth mouse button", {-41}, false, false, "mouse 3 ", false},
        {"the fifth mouse button", {-42}, false, false, "mouse 4 ", false},
        {"the middle button", {-20}, false, false, "mouse 1", false},
    };
    for (const auto &c : cases) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(input, &leave);
        input->setProps({.keyCodes = c.keys, .recording = c.recording, .onStartRecording = [&] { ++starts; }, .onClear = [&] { ++clears; }});
        if (c.hovered) {
            enterAt(input);
        }
        EXPECT_EQ(input->text(), c.text) << c.what;
        EXPECT_EQ(input->showsClear(), c.clear) << c.what;
        EXPECT_EQ(input->isBright(), c.recording || c.hovered) << c.what;
    }

    // Recording: taps do nothing, the clear mark still clears.
    input->setProps({.keyCodes = {kF2}, .recording = true, .onStartRecording = [&] { ++starts; }, .onClear = [&] { ++clears; }});
    starts = clears = 0;
    tap(input, {20, 19});
    EXPECT_EQ(starts, 0);
    tap(input, input->clearRect().center());
    EXPECT_EQ(clears, 1);
    // Idle: a tap anywhere but the clear mark starts recording.
    input->setProps({.keyCodes = {kF2}, .recording = false, .onStartRecording = [&] { ++starts; }, .onClear = [&] { ++clears; }});
    tap(input, {20, 19});
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(clears, 1);
}

// A click on a row records with the keys the hooks report: the row follows each key, the
// combination taken from another action leaves it, the store gets every binding and the
// armed hotkeys answer the new combination; the clear mark removes it again.
TEST_F(VoiceSettingPageTest, ARowRecordsRealKeysTakesThemFromAnotherActionStoresAndArmsThem)
{
    VoiceSettingPage *shown = page();
    HotkeyInput *microphone = shown->hotkeys()->input(HotkeyRecordingType::microphone);
    HotkeyInput *speech = shown->speechMode()->key()->input();
    ASSERT_EQ(speech->text(), QStringLiteral("F2"));

    tap(microphone);
    ASSERT_TRUE(waitFor([&] { return microphone->props().recording; }));
    EXPECT_EQ(HotkeyService::instance().mode(), HotKeyMode::recording);
    tap(microphone);
    (void)test_support::flushPosted();
    EXPECT_EQ(m_events->of<MixerHotkeyCodeStartRecording>().size(), 1U) << "taps while recording do nothing";

    m_keys.send(press(kControl));
    ASSERT_TRUE(waitFor([&] { return microphone->props().keyCodes == HotkeyKeys{kControl}; }));
    EXPECT_TRUE(microphone->props().recording) << "still recording while a key is held";
    m_keys.send(press(kF2));
    ASSERT_TRUE(waitFor([&] { return microphone->props().keyCodes.size() == 2; }));
    EXPECT_EQ(microphone->text(), KeyCodeExtOnSetInt::keyCodeNames(microphone->props().keyCodes));
    m_keys.send(release(kF2));
    ASSERT_TRUE(waitFor([&] { return !microphone->props().recording && !m_mixer->isBusy(); }));
    m_keys.send(release(kControl));

    const HotkeyKeys chosen = m_mixer->state().microphoneHotkeyCode;
    EXPECT_EQ(QSet<int>(chosen.cbegin(), chosen.cend()), (QSet<int>{kControl, kF2}));
    EXPECT_EQ(speech->text(), QStringLiteral("未设置")) << "F2 alone is part of the new combination";
    ASSERT_TRUE(waitFor([&] { return stored().has_value() && stored()->value(HotkeyRecordingType::microphone) == chosen; }));
    EXPECT_TRUE(stored()->value(HotkeyRecordingType::speech).isEmpty());
    EXPECT_TRUE(HotkeyService::instance().isTriggering());
    EXPECT_EQ(HotkeyService::instance().detectedHotkeys().value(HotkeyRecordingType::microphone), chosen);

    // The armed combination switches the microphone.
    ASSERT_TRUE(m_mixer->state().microphoneEnabled);
    m_keys.replay({press(kControl), press(kF2)});
    ASSERT_TRUE(waitFor([&] { return !m_mixer->state().microphoneEnabled; }));
    m_keys.replay({release(kF2), release(kControl)});

    enterAt(microphone);
    ASSERT_TRUE(microphone->showsClear());
    tap(microphone, microphone->clearRect().center());
    ASSERT_TRUE(waitFor([&] { return microphone->text() == QStringLiteral("未设置") && !m_mixer->isBusy(); }));
    EXPECT_FALSE(microphone->props().recording) << "clearing starts no recording";
    ASSERT_TRUE(waitFor([&] { return stored()->value(HotkeyRecordingType::microphone).isEmpty(); }));
}

TEST_F(VoiceSettingPageTest, TheRadiosSendTheirModeAgainAndThePushToTalkKeyRecordsInFreeSpeech)
{
    VoiceSettingPage *shown = page();
    // Shorter than its column: the scroll area lays the column out at its least height.
    shown->resize(720, 480);
    (void)test_support::flushPosted();
    VoiceSpeechModeSetting *mode = shown->speechMode();
    for (ui::RadioBar *radio : {mode->freeSpeech(), mode->pushToTalk()}) {
        EXPECT_EQ(radio->height(), radio->sizeHint().height()) << radio->props().label.toStdString();
    }
    ASSERT_TRUE(m_mixer->state().isFreeSpeech);
    EXPECT_TRUE(mode->freeSpeech()->props().checked);
    EXPECT_FALSE(mode->pushToTalk()->props().checked);

    tap(mode->freeSpeech());
    tap(mode->pushToTalk());
    ASSERT_TRUE(waitFor([&] { return mode->pushToTalk()->props().checked; }));
    EXPECT_FALSE(mode->freeSpeech()->props().checked);
    tap(mode->pushToTalk());
    const auto sent = m_events->of<MixerSpeechModeChanged>();
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent.at(0), MixerSpeechModeChanged{true}) << "the chosen option sends its mode again";
    EXPECT_EQ(sent.at(1), MixerSpeechModeChanged{false});
    EXPECT_EQ(sent.at(2), MixerSpeechModeChanged{false});

    tap(mode->freeSpeech());
    ASSERT_TRUE(waitFor([&] { return m_mixer->state().isFreeSpeech && !m_mixer->isBusy(); }));
    tap(mode->key()->input());
    ASSERT_TRUE(waitFor([&] { return mode->key()->input()->props().recording; }));
    EXPECT_EQ(m_events->of<MixerHotkeyCodeStartRecording>().back(), MixerHotkeyCodeStartRecording{HotkeyRecordingType::speech});
    EXPECT_TRUE(mode->isVisible() && mode->key()->isVisible());
}

TEST_F(VoiceSettingPageTest, TheImprovementsFollowTheMixerAndOnlyTheTrueSwitchShowsTheDebugViews)
{
    VoiceSettingPage *shown = page();
    const QList<VoiceSettingItem *> &items = shown->improvements()->items();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items.at(0)->props().title, QStringLiteral("弱网抗性"));
    EXPECT_EQ(items.at(0)->toggle(), nullptr);
    EXPECT_TRUE(items.at(0)->showsInEffect());

    const struct {
        int item;
        std::function<bool(const MixerState &)> value;
    } switches[] = {{1, [](const MixerState &s) { return s.echoCancellation; }},
                    {2, [](const MixerState &s) { return s.ai; }},
                    {3, [](const MixerState &s) { return s.microphoneBoost; }}};
    for (const auto &row : switches) {
        ui::CustomerSwitch *toggle = items.at(row.item)->toggle();
        ASSERT_NE(toggle, nullptr);
        const bool before = row.value(m_mixer->state());
        EXPECT_EQ(toggle->props().value, before) << row.item;
        tap(toggle);
        ASSERT_TRUE(waitFor([&] { return row.value(m_mixer->state()) != before; })) << row.item;
        EXPECT_EQ(toggle->props().value, !before) << row.item;
    }
    EXPECT_FALSE(m_mixer->state().echoCancellation);
    EXPECT_TRUE(items.at(0)->showsInEffect()) << "whatever the echo cancellation";
    EXPECT_FALSE(shown->improvements()->showsDebugViews());

    for (const char *value : {"", "TRUE", "1", "yes"}) {
        setSwitches({{"ZEPH_DEV_ADV_VOICE_SETTING", value}});
        AdvancedVoiceSetting section(context(), m_devices.get(), {});
        EXPECT_FALSE(section.showsDebugViews()) << value;
        EXPECT_EQ(section.findChild<RealtimeVoiceVolume *>(), nullptr) << value;
    }
    setSwitches({{"ZEPH_DEV_ADV_VOICE_SETTING", "true"}});
    AdvancedVoiceSetting debug(context(), m_devices.get(), {m_engine, QStringLiteral("10001")});
    EXPECT_TRUE(debug.showsDebugViews());
    auto *volume = debug.findChild<RealtimeVoiceVolume *>();
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->text(), QStringLiteral("加载中"));
    Q_EMIT m_engine->userVoiceVolumeChanged(VoiceVolumeChangedEvent{{{QStringLiteral("10001"), 0.5}}});
    ASSERT_TRUE(waitFor([&] { return volume->text() == QStringLiteral("当前音量： 0.5"); })) << volume->text().toStdString();
    Q_EMIT m_engine->userVoiceVolumeChanged(VoiceVolumeChangedEvent{{{QStringLiteral("10002"), 0.7}}});
    ASSERT_TRUE(waitFor([&] { return volume->text() == QStringLiteral("当前音量： 0.0"); })) << volume->text().toStdString();
}

} // namespace
} // namespace zeph
