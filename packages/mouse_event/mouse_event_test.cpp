#include "mouse_event/mouse_event_ext.h"
#include "mouse_event/mouse_event_plugin.h"

#include "input_hook/fake_event_channel.h"
#include "input_hook/fake_method_channel.h"
#include "input_hook/hook_channels.h"
#include "logging/logger.h"

#include <gtest/gtest.h>

namespace mouse_event {
namespace {

QVariantList mouseList(int message, int data = 0, int x = 3, int y = 4) { return {message, data, 0, 0, 0, x, y}; }

class MouseEventTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        input_hook::HookChannels::install(&m_keys, &m_mice, &m_methods);
        MouseEventPlugin::resetForTest();
        logging::RootLogger::instance().setLevel(logging::Level::finest);
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &record) {
                             if (record.loggerName == QLatin1String("mouse_event")) {
                                 m_lines.append(record.message);
                             }
                         });
    }
    void TearDown() override
    {
        MouseEventPlugin::resetForTest();
        input_hook::HookChannels::install(nullptr, nullptr, nullptr);
        logging::RootLogger::instance().resetForTest();
    }

    input_hook::FakeEventChannel m_keys{QStringLiteral("keyboard_event/event")};
    input_hook::FakeEventChannel m_mice{QStringLiteral("mouse_event/event")};
    input_hook::FakeMethodChannel m_methods{QStringLiteral("keyboard_event")};
    QObject m_context;
    QStringList m_lines;
};

TEST_F(MouseEventTest, DecodesMessagesIntoButtonCodes)
{
    struct Case {
        int message;
        int data;
        MouseEventMsg decoded;
        int keyCode;
        bool down;
        bool up;
    };
    const QList<Case> cases = {
        {0, 0, MouseEventMsg::WM_MOUSEMOVE, -1, false, false},
        {10, 0, MouseEventMsg::WM_LBUTTONDOWN, -10, true, false},
        {11, 0, MouseEventMsg::WM_LBUTTONUP, -10, false, true},
        {20, 0, MouseEventMsg::WM_MBUTTONDOWN, -20, true, false},
        {21, 0, MouseEventMsg::WM_MBUTTONUP, -20, false, true},
        {30, 0, MouseEventMsg::WM_RBUTTONDOWN, -30, true, false},
        {31, 0, MouseEventMsg::WM_RBUTTONUP, -30, false, true},
        {50, 0x10000, MouseEventMsg::WM_XBUTTONDOWN, -42, true, false},
        {51, 0x10000, MouseEventMsg::WM_XBUTTONUP, -42, false, true},
        {50, 0x20000, MouseEventMsg::WM_XBUTTONDOWN, -41, true, false},
        {51, 0x20000, MouseEventMsg::WM_XBUTTONUP, -41, false, true},
        {50, 0x30000, MouseEventMsg::WM_XBUTTONDOWN, -1, true, false},
        {51, 0x10001, MouseEventMsg::WM_XBUTTONUP, -1, false, true},
        {41, 120 << 16, MouseEventMsg::WM_MOUSEWHEEL, -1, false, false},
        {40, 0, MouseEventMsg::WM_UNKNOWN, -1, false, false},
        {12, 0, MouseEventMsg::WM_UNKNOWN, -1, false, false},
    };
    QList<MouseEvent> seen;
    MouseEventPlugin::startListening([&](const MouseEvent &event) { seen.append(event); });
    for (const Case &c : cases) {
        seen.clear();
        m_mice.send(mouseList(c.message, c.data, 7, 9));
        ASSERT_EQ(seen.size(), 1) << c.message << " is delivered, moves included";
        const MouseEvent &event = seen[0];
        EXPECT_EQ(event.mouseMsg, c.decoded) << c.message;
        EXPECT_EQ(event.mouseData, c.data);
        EXPECT_EQ(event.x, 7);
        EXPECT_EQ(event.y, 9);
        EXPECT_EQ(MouseEventExt::keyCode(event), c.keyCode) << c.message << " " << c.data;
        EXPECT_EQ(MouseEventExt::isSupport(event), c.keyCode < -1) << c.message << " " << c.data;
        EXPECT_EQ(MouseEventExt::isKeyDown(event), c.down) << c.message;
        EXPECT_EQ(MouseEventExt::isKeyUp(event), c.up) << c.message;
    }
}

TEST_F(MouseEventTest, MalformedListsAreDropped)
{
    int calls = 0;
    MouseEventPlugin::startListening([&](const MouseEvent &) { ++calls; });
    m_mice.replay({QVariantList{10, 0, 0, 0, 0, 1}, QVariantList{10, 0, 0, 0, 0, 1, QStringLiteral("2")},
                   QVariantList{10, 0, 0, 0, 0, 1, 2.5}, QVariant(10), QVariant()});
    EXPECT_EQ(calls, 0);
}

TEST_F(MouseEventTest, TwoListensThenOneCancelLeaveTheChannelSilent)
{
    QStringList seen;
    MouseEventPlugin::startListening([&](const MouseEvent &) { seen << "first"; });
    MouseEventPlugin::startListening([&](const MouseEvent &) { seen << "second"; });
    m_mice.send(mouseList(10));
    MouseEventPlugin::cancelListening();
    m_mice.send(mouseList(11));
    EXPECT_EQ(seen, QStringList{"second"});
    EXPECT_FALSE(m_mice.isListened());
    EXPECT_FALSE(MouseEventPlugin::isListening());
    MouseEventPlugin::cancelListening();
    EXPECT_EQ(m_mice.listenArguments(), (QVariantList{1, 2}));
    EXPECT_EQ(m_lines, (QStringList{"mouse_event/event startListening", "mouse_event/event startListening",
                                    "mouse_event/event canceled", "mouse_event/event No Need"}));
}

TEST_F(MouseEventTest, AnErrorEventEndsTheListening)
{
    QStringList errors;
    int events = 0;
    MouseEventPlugin::startListening([&](const MouseEvent &) { ++events; }, [&](const QString &m) { errors << m; });
    m_mice.fail(QStringLiteral("global input not available"));
    m_mice.send(mouseList(10));
    EXPECT_EQ(errors, QStringList{"global input not available"});
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(m_mice.isListened());
}

} // namespace
} // namespace mouse_event
