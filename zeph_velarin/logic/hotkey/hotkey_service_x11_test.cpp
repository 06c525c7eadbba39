#include "logic/hotkey/hotkey_service.h"
#include "logic/hotkey/hotkey_test_support.h"
#include "logic/hotkey/key_code_ext.h"

#include "input_hook/hook_channels.h"
#include "input_hook/testing/private_x_server.h"
#include "input_hook/testing/x_test_input.h"
#include "input_hook/x11_input_hook.h"
#include "keyboard_event/virtual_key_names.h"
#include "logging/log_file_sink.h"
#include "mouse_event/mouse_event_plugin.h"

#include "support/async_test.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zeph {
namespace {

using hotkey_test::down;
using hotkey_test::up;
using input_hook::testing::PrivateXServer;
using input_hook::testing::XTestInput;
using test_support::waitFor;
using Type = HotkeyRecordingType;

// Kernel key numbers as XTest gets them.
constexpr int kF2 = 60;
constexpr int kLeftCtrl = 29;
constexpr int kA = 30;

class HotkeyServiceX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_server.isRunning()) {
            GTEST_SKIP() << "Xvfb could not start";
        }
        m_hook = std::make_unique<input_hook::X11InputHook>(m_server.displayName());
        m_input = std::make_unique<XTestInput>(m_server.displayName());
        ASSERT_TRUE(m_input->isOpen());
        useHook(*m_hook);
    }
    void TearDown() override
    {
        m_recorder.reset();
        HotkeyService::resetForTest();
        mouse_event::MouseEventPlugin::resetForTest();
        input_hook::HookChannels::install(nullptr, nullptr, nullptr);
        keyboard_event::VirtualKeyNames::resetForTest();
        logging::RootLogger::instance().resetForTest();
    }

    void useHook(input_hook::X11InputHook &hook)
    {
        input_hook::HookChannels::install(&hook.keyboardEvents(), &hook.mouseEvents(), &hook.keyboardMethods());
        mouse_event::MouseEventPlugin::resetForTest();
        keyboard_event::VirtualKeyNames::resetForTest();
        HotkeyService::resetForTest();
        m_recorder = std::make_unique<hotkey_test::ServiceRecorder>(HotkeyService::instance());
    }

    /// Taps `linuxKey` until the hook, which selects its events on its own thread, reports it.
    template <class Seen>
    bool tapUntilSeen(int linuxKey, Seen seen)
    {
        return waitFor([&] {
            m_input->key(linuxKey, true);
            m_input->key(linuxKey, false);
            test_support::processEventsFor(std::chrono::milliseconds(20));
            return seen();
        });
    }

    /// Proves everything typed before has been read: a mouse button, listened to directly on
    /// the hook's own channel, arrives after it.
    void flushThroughTheHook()
    {
        int buttons = 0;
        const quint64 ticket = m_hook->mouseEvents().listen(
            0, {[&buttons](const QVariant &) { ++buttons; }, [](const QString &) {}});
        ASSERT_TRUE(waitFor([&] {
            m_input->button(1, true);
            m_input->button(1, false);
            test_support::processEventsFor(std::chrono::milliseconds(20));
            return buttons > 0;
        }));
        m_hook->mouseEvents().cancel(ticket);
        QCoreApplication::processEvents();
    }

    PrivateXServer m_server;
    std::unique_ptr<input_hook::X11InputHook> m_hook;
    std::unique_ptr<XTestInput> m_input;
    std::unique_ptr<hotkey_test::ServiceRecorder> m_recorder;
};

TEST_F(HotkeyServiceX11Test, RealKeysTriggerAndRecordWithNoWindowFocusedAndNothingIsLogged)
{
    HotkeyService &service = HotkeyService::instance();
    test_support::runTask(service.init());
    EXPECT_EQ(KeyCodeExt::keyCodeName(113), "F2") << "names come from the hook's key table";
    service.setDetectedHotkeys(Type::speech, {113});

    // From here on the log file must stay free of anything typed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    logging::RootLogger::instance().setLevel(logging::Level::finest);
    auto sink = std::make_unique<logging::LogFileSink>(dir.filePath("client.log"));
    ASSERT_TRUE(sink->isOpen());

    service.startTriggering();
    ASSERT_TRUE(tapUntilSeen(kF2, [&] { return !m_recorder->triggers.isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return m_recorder->triggers.size() >= 2; }));
    EXPECT_EQ(m_recorder->triggers.mid(0, 2), (QList<HotkeyTriggerEvent>{down(Type::speech), up(Type::speech)}));

    service.stopListening();
    service.startRecording();
    ASSERT_TRUE(tapUntilSeen(kA, [&] { return !m_recorder->records.isEmpty(); }));
    test_support::processEventsFor(std::chrono::milliseconds(30));
    m_recorder->records.clear();
    m_input->key(kLeftCtrl, true);
    m_input->key(kA, true);
    ASSERT_TRUE(waitFor([&] { return m_recorder->records.size() >= 2; }));
    EXPECT_EQ(m_recorder->records[0], (HotKeyRecordEvent{162, {162}, true}));
    EXPECT_EQ(m_recorder->records[1], (HotKeyRecordEvent{65, {162, 65}, true}));
    m_input->key(kA, false);
    m_input->key(kLeftCtrl, false);
    ASSERT_TRUE(waitFor([&] { return m_recorder->records.size() >= 4; }));

    service.stopListening();
    m_recorder->records.clear();
    m_recorder->triggers.clear();
    m_input->key(kF2, true);
    m_input->key(kF2, false);
    m_input->key(kA, true);
    m_input->key(kA, false);
    flushThroughTheHook();
    EXPECT_TRUE(m_recorder->records.isEmpty());
    EXPECT_TRUE(m_recorder->triggers.isEmpty());

    sink.reset();
    QFile log(dir.filePath("client.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_FALSE(lines.isEmpty());
    for (const QString &line : lines) {
        const QString afterTime = line.section(QStringLiteral(" || "), 1);
        for (const char *typed : {"F2", "113", "LCTRL", "162", "65", "KeyEvent", "↓", "↑"}) {
            EXPECT_FALSE(afterTime.contains(QString::fromUtf8(typed))) << line.toStdString();
        }
    }
}

TEST_F(HotkeyServiceX11Test, WithoutAnXServerListeningEndsAndIsLoggedOnce)
{
    input_hook::X11InputHook nowhere(QStringLiteral(":64998"));
    useHook(nowhere);
    HotkeyService &service = HotkeyService::instance();
    service.setDetectedHotkeys(Type::speech, {113});
    service.setDetectedHotkeys(Type::microphone, {-42});
    service.startTriggering();
    ASSERT_TRUE(waitFor([&] { return m_recorder->lines.contains("  global input not available"); }));
    test_support::processEventsFor(std::chrono::milliseconds(30));
    EXPECT_EQ(m_recorder->lines.count("  global input not available"), 1);
    EXPECT_FALSE(nowhere.keyboardEvents().isListened());
    EXPECT_FALSE(nowhere.mouseEvents().isListened());
    HotkeyService::resetForTest();
    input_hook::HookChannels::install(nullptr, nullptr, nullptr);
}

} // namespace
} // namespace zeph
