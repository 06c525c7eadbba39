#include "logic/hotkey/hotkey_service.h"
#include "logic/hotkey/hotkey_test_support.h"
#include "logic/hotkey/key_code_ext.h"
#include "logic/hotkey/key_code_ext_on_set_int.h"

#include "error_reporting/error_reporter.h"
#include "etc/error/error_service.h"
#include "input_hook/fake_event_channel.h"
#include "input_hook/fake_method_channel.h"
#include "input_hook/hook_channels.h"
#include "keyboard_event/virtual_key_names.h"
#include "mouse_event/mouse_event_plugin.h"

#include "support/async_test.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

using hotkey_test::down;
using hotkey_test::up;
using Type = HotkeyRecordingType;

QVariantList press(int code) { return {0, code, 0, 0, 0, 0}; }
QVariantList release(int code) { return {1, code, 0, 0x80, 0, 0}; }
QVariantList mouse(int message, int data = 0) { return {message, data, 0, 0, 0, 10, 20}; }

class CountingReporter final : public error_reporting::ErrorReporter {
public:
    explicit CountingReporter(QStringList &texts)
        : m_texts(texts)
    {
    }
    void captureFailure(const error_reporting::FailureInfo &failure, const QString &, const QString &) override
    {
        m_texts.append(failure.text);
    }
    void setUser(std::optional<error_reporting::ReportUser>) override {}
    [[nodiscard]] std::optional<error_reporting::ReportUser> user() const override { return std::nullopt; }
    void setTag(const QString &, const QString &) override {}

private:
    QStringList &m_texts;
};

class HotkeyServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        input_hook::HookChannels::install(&m_keys, &m_mice, &m_methods);
        mouse_event::MouseEventPlugin::resetForTest();
        keyboard_event::VirtualKeyNames::resetForTest();
        ErrorService::resetForTest(std::make_unique<CountingReporter>(m_reports));
        HotkeyService::resetForTest();
        m_recorder = std::make_unique<hotkey_test::ServiceRecorder>(service());
    }
    void TearDown() override
    {
        m_recorder.reset();
        HotkeyService::resetForTest();
        mouse_event::MouseEventPlugin::resetForTest();
        input_hook::HookChannels::install(nullptr, nullptr, nullptr);
        keyboard_event::VirtualKeyNames::resetForTest();
        ErrorService::resetForTest();
    }

    static HotkeyService &service() { return HotkeyService::instance(); }
    /// Lets the queued stream deliveries run.
    static void deliver() { QCoreApplication::processEvents(); }
    QList<HotkeyTriggerEvent> takeTriggers()
    {
        deliver();
        return std::exchange(m_recorder->triggers, {});
    }

    input_hook::FakeEventChannel m_keys{QStringLiteral("keyboard_event/event")};
    input_hook::FakeEventChannel m_mice{QStringLiteral("mouse_event/event")};
    input_hook::FakeMethodChannel m_methods{QStringLiteral("keyboard_event")};
    QStringList m_reports;
    std::unique_ptr<hotkey_test::ServiceRecorder> m_recorder;
};

TEST_F(HotkeyServiceTest, ACombinationGoesDownOnceAndUpByItsOwnKeys)
{
    for (const int releasedKey : {65, 162}) {
        service().stopListening();
        service().setDetectedHotkeys(Type::speech, {162, 65});
        service().startTriggering();
        m_keys.replay({press(162), press(160)});
        EXPECT_TRUE(takeTriggers().isEmpty());
        m_keys.send(press(65));
        EXPECT_EQ(takeTriggers(), QList<HotkeyTriggerEvent>{down(Type::speech)});
        m_keys.replay({press(65), press(65), release(160)});
        EXPECT_TRUE(takeTriggers().isEmpty()) << "repeats and an extra key's release publish nothing";
        m_keys.send(release(releasedKey));
        EXPECT_EQ(takeTriggers(), QList<HotkeyTriggerEvent>{up(Type::speech)}) << releasedKey;
        m_keys.send(release(162 + 65 - releasedKey));
        EXPECT_TRUE(takeTriggers().isEmpty());
    }
}

TEST_F(HotkeyServiceTest, OverlappingSetsBothGoDown)
{
    service().setDetectedHotkeys(Type::speech, {162, 65});
    service().setDetectedHotkeys(Type::microphone, {65});
    service().startTriggering();
    m_keys.replay({press(162), press(65)});
    EXPECT_EQ(takeTriggers(), (QList<HotkeyTriggerEvent>{down(Type::speech), down(Type::microphone)}));
    m_keys.send(release(65));
    EXPECT_EQ(takeTriggers(), (QList<HotkeyTriggerEvent>{up(Type::speech), up(Type::microphone)}));
}

TEST_F(HotkeyServiceTest, AMixedSetFiresOnlyByItsLeadingMouseButton)
{
    service().setDetectedHotkeys(Type::headset, {-42, 162});
    service().setDetectedHotkeys(Type::freeSpeech, {162, -30});
    service().startTriggering();
    m_keys.send(press(162));
    m_mice.replay({mouse(30), mouse(31)});
    EXPECT_TRUE(takeTriggers().isEmpty()) << "keys never complete a set with a button; only a leading button counts";
    m_keys.send(release(162));
    m_mice.replay({mouse(50, 0x10000), mouse(51, 0x10000)});
    EXPECT_EQ(takeTriggers(), (QList<HotkeyTriggerEvent>{down(Type::headset), up(Type::headset)})) << "by the button alone";
}

TEST_F(HotkeyServiceTest, AnExtraButtonPressesAndReleasesEveryTypeThatSharesIt)
{
    service().setDetectedHotkeys(Type::speech, {-42});
    service().setDetectedHotkeys(Type::microphone, {-42});
    service().startTriggering();
    EXPECT_FALSE(m_keys.isListened()) << "no keyboard hotkey, no keyboard hook";
    m_mice.replay({mouse(0), mouse(41, 120 << 16), mouse(50, 0x30000), mouse(40)});
    EXPECT_TRUE(takeTriggers().isEmpty());
    for (int round = 0; round < 2; ++round) {
        m_mice.replay({mouse(50, 0x10000), mouse(51, 0x10000)});
        EXPECT_EQ(takeTriggers(), (QList<HotkeyTriggerEvent>{down(Type::speech), down(Type::microphone),
                                                             up(Type::speech), up(Type::microphone)}));
    }
}

TEST_F(HotkeyServiceTest, TriggeringTwiceListensOnceAndSetsApplyFromTheNextStart)
{
    service().setDetectedHotkeys(Type::speech, {113});
    service().startTriggering();
    service().startTriggering();
    EXPECT_EQ(m_keys.listenArguments().size(), 1);
    EXPECT_TRUE(service().isTriggering());
    EXPECT_EQ(m_recorder->lines.count("  currentMode HotKeyMode.triggering"), 1);

    service().setDetectedHotkeys(Type::speech, {114});
    m_keys.replay({press(114), release(114), press(113), release(113)});
    EXPECT_EQ(takeTriggers(), (QList<HotkeyTriggerEvent>{down(Type::speech), up(Type::speech)}));
    service().stopListening();
    service().startTriggering();
    m_keys.replay({press(113), release(113), press(114)});
    EXPECT_EQ(takeTriggers(), QList<HotkeyTriggerEvent>{down(Type::speech)});
}

TEST_F(HotkeyServiceTest, AKeyReleasedWhileNothingListenedCannotCompleteACombination)
{
    service().setDetectedHotkeys(Type::speech, {162, 65});
    service().startTriggering();
    m_keys.send(press(162));
    service().stopListening();
    // Ctrl's release happens while disabled and is never seen.
    service().startTriggering();
    m_keys.send(press(65));
    EXPECT_TRUE(takeTriggers().isEmpty());
}

TEST_F(HotkeyServiceTest, RecordingReportsEachDeviceHeldSetAndReplacesTriggering)
{
    service().setDetectedHotkeys(Type::speech, {162});
    service().startTriggering();
    service().startRecording();
    EXPECT_TRUE(m_mice.isListened());
    m_keys.replay({press(162), press(65)});
    m_mice.replay({mouse(0), mouse(20), mouse(41), release(65), mouse(21)});
    m_keys.send(release(65));
    deliver();
    EXPECT_TRUE(m_recorder->triggers.isEmpty()) << "recording replaced the trigger listeners";
    const QList<HotKeyRecordEvent> expected = {
        {162, {162}, true}, {65, {162, 65}, true}, {-20, {-20}, true}, {-20, {}, false}, {65, {162}, false}};
    EXPECT_EQ(m_recorder->records, expected);
    EXPECT_EQ(expected[1].keyCodesAll(), (HotkeyKeys{65, 162}));
    EXPECT_FALSE(service().isNotRecording());

    service().startTriggering();
    service().startRecording();
    EXPECT_EQ(m_keys.listenArguments().size(), 3) << "a recording not ended by disabling does not start again";
    service().stopListening();
    m_keys.send(press(66));
    m_mice.send(mouse(10));
    deliver();
    EXPECT_EQ(m_recorder->records.size(), expected.size());
    EXPECT_FALSE(m_keys.isListened());
    EXPECT_FALSE(m_mice.isListened());
    service().startRecording();
    EXPECT_EQ(m_keys.listenArguments().size(), 4);
}

TEST_F(HotkeyServiceTest, StreamsDeliverAfterTheEventInPublicationOrder)
{
    service().setDetectedHotkeys(Type::speech, {65});
    service().setDetectedHotkeys(Type::headset, {65, 66});
    service().startTriggering();
    m_keys.replay({press(65), press(66)});
    EXPECT_TRUE(m_recorder->triggers.isEmpty());
    EXPECT_EQ(takeTriggers(), (QList<HotkeyTriggerEvent>{down(Type::speech), down(Type::headset)}));
}

TEST_F(HotkeyServiceTest, DisplayNames)
{
    EXPECT_EQ(KeyCodeExt::keyCodeName(113), "113") << "before the key-name table is loaded";
    m_methods.answer("getVirtualKeyMap", 0, QVariant::fromValue(input_hook::ChannelMap{}));
    input_hook::ChannelMap names;
    names.entries = {{113, QVariantList{"F2"}}, {162, QVariantList{"Control"}}, {65, QVariantList{"A", "a"}}};
    m_methods.answer("getVirtualKeyMap", 1, QVariant::fromValue(names));
    test_support::runTask(service().init());
    EXPECT_TRUE(m_reports.isEmpty());

    const QList<QPair<HotkeyKeys, QString>> cases = {
        {{162, 187}, "LCTRL++"},
        {{}, "未设置"},
        {{-41}, "mouse 3 "},
        {{-42, -10, -20, -30}, "mouse 4 +mouse 0+mouse 1+mouse 2"},
        {{-5}, ""},
        {{113, 65, 7}, "F2+A+7"},
        {{160, 161, 163, 164, 165}, "LSHIFT+RSHIFT+RCTRL+LALT+RALT"},
        {{186, 188, 189, 190, 191, 192, 219, 220, 221, 222}, ";+,+-+.+/+`+[+\\+]+'"},
    };
    for (const auto &[codes, text] : cases) {
        EXPECT_EQ(KeyCodeExtOnSetInt::keyCodeNames(codes), text);
    }
}

TEST_F(HotkeyServiceTest, SetCountsDecideWhenARecordingEnds)
{
    EXPECT_TRUE(KeyCodeExtOnSetInt::shouldEneRecord({1, 2, 3, 4, 5}));
    EXPECT_TRUE(KeyCodeExtOnSetInt::shouldEneRecord({-10, 1, 2, 3, 4}));
    EXPECT_FALSE(KeyCodeExtOnSetInt::shouldEneRecord({1, 2, 3}));
    EXPECT_FALSE(KeyCodeExtOnSetInt::shouldEneRecord({-10, -20, 1, 2, 3}));
    EXPECT_TRUE(KeyCodeExtOnSetInt::hasMouse({65, -30}));
    EXPECT_FALSE(KeyCodeExtOnSetInt::hasMouse({65, 0}));
    EXPECT_TRUE(KeyCodeExtOnSetInt::hasKeyboard({-30, 0}));
    EXPECT_FALSE(KeyCodeExtOnSetInt::hasKeyboard({-30}));
}

TEST_F(HotkeyServiceTest, InitFailureIsLoggedAndReportedAndNamesFallBackToCodes)
{
    m_methods.failWith(QStringLiteral("no keyboard plug-in"));
    EXPECT_NO_THROW(test_support::runTask(service().init()));
    EXPECT_EQ(m_reports, QStringList{"no keyboard plug-in"});
    EXPECT_TRUE(m_recorder->lines.contains("  no keyboard plug-in"));
    EXPECT_EQ(KeyCodeExt::keyCodeName(113), "113");
}

TEST_F(HotkeyServiceTest, OnlySettingAHotkeyPutsKeyNamesInTheLog)
{
    service().setDetectedHotkeys(Type::speech, {162, 65});
    service().setDetectedHotkeys(Type::musicBot, {});
    service().startTriggering();
    m_keys.replay({press(162), press(65), release(65), release(162), press(66), release(66)});
    service().startRecording();
    service().stopListening();
    m_keys.send(press(70));
    deliver();
    EXPECT_EQ(m_recorder->lines, (QStringList{"  setDetectedHotkeys HotkeyRecordingType.speech LCTRL+65",
                                              "  setDetectedHotkeys HotkeyRecordingType.musicBot 未设置",
                                              "  currentMode HotKeyMode.triggering", "  currentMode HotKeyMode.recording",
                                              "  currentMode HotKeyMode.disabled"}));
}

TEST_F(HotkeyServiceTest, UnavailableGlobalInputEndsListeningAndIsLoggedOnce)
{
    service().setDetectedHotkeys(Type::speech, {113});
    service().setDetectedHotkeys(Type::microphone, {-42});
    service().startTriggering();
    m_keys.fail(QStringLiteral("global input not available"));
    m_mice.fail(QStringLiteral("global input not available"));
    EXPECT_FALSE(m_keys.isListened());
    EXPECT_FALSE(m_mice.isListened());
    EXPECT_EQ(m_recorder->lines.count("  global input not available"), 1);
    service().stopListening();
    service().startRecording();
    m_keys.fail(QStringLiteral("global input not available"));
    EXPECT_EQ(m_recorder->lines.count("  global input not available"), 1);
}

} // namespace
} // namespace zeph
