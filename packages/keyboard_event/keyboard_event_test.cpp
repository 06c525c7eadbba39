#include "keyboard_event/keyboard_event.h"

#include "input_hook/fake_event_channel.h"
#include "input_hook/fake_method_channel.h"
#include "keyboard_event/virtual_key_names.h"
#include "logging/logger.h"

#include "support/async_test.h"

#include <gtest/gtest.h>

namespace keyboard_event {
namespace {

using input_hook::ChannelMap;

QVariantList keyList(int message, int code, int flags) { return {message, code, 0, flags, 0, 0}; }

QVariant namesAnswer(std::initializer_list<std::pair<int, QStringList>> rows)
{
    ChannelMap map;
    for (const auto &[code, names] : rows) {
        QVariantList texts;
        for (const QString &name : names) {
            texts.append(name);
        }
        map.entries.append({code, texts});
    }
    return QVariant::fromValue(map);
}

class KeyboardEventTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VirtualKeyNames::resetForTest();
        logging::RootLogger::instance().setLevel(logging::Level::finest);
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &record) {
                             if (record.loggerName == QLatin1String("keyboard_event")) {
                                 m_lines.append(record.message);
                             }
                         });
    }
    void TearDown() override
    {
        logging::RootLogger::instance().resetForTest();
        VirtualKeyNames::resetForTest();
    }

    input_hook::FakeEventChannel m_events{QStringLiteral("keyboard_event/event")};
    input_hook::FakeMethodChannel m_methods{QStringLiteral("keyboard_event")};
    QObject m_context;
    QStringList m_lines;
};

TEST_F(KeyboardEventTest, DecodesPressesAndReleasesIntoTheHeldSet)
{
    struct Case {
        QVariantList list;
        bool isDown;
        KeyEventMsg message;
    };
    const QList<Case> cases = {
        {keyList(0, 65, 0), true, KeyEventMsg::WM_KEYDOWN},
        {keyList(1, 65, 0), false, KeyEventMsg::WM_KEYUP},
        {keyList(3, 65, 0x80), false, KeyEventMsg::WM_SYSKEYUP},
        {keyList(3, 65, 0), false, KeyEventMsg::WM_SYSKEYUP},
        {keyList(2, 65, 0x80), false, KeyEventMsg::WM_SYSKEYDOWN},
        {keyList(2, 65, 0), true, KeyEventMsg::WM_SYSKEYDOWN},
        {keyList(7, 65, 0), true, KeyEventMsg::WM_UNKNOW},
        {keyList(-1, 65, 0x81), false, KeyEventMsg::WM_UNKNOW},
    };
    KeyboardEvent keyboard(m_events, m_methods);
    for (const Case &c : cases) {
        QList<KeyEvent> seen;
        keyboard.startListening([&](const KeyEvent &event) {
            seen.append(event);
            EXPECT_EQ(keyboard.state().contains(65), event.isKeyDown()) << "the held set is updated first";
        });
        if (!c.isDown) {
            m_events.send(keyList(0, 65, 0));
            seen.clear();
        }
        m_events.send(c.list);
        ASSERT_EQ(seen.size(), 1);
        EXPECT_EQ(seen[0].keyMsg, c.message);
        EXPECT_EQ(seen[0].vkCode, 65);
        EXPECT_EQ(seen[0].isKeyDown(), c.isDown) << c.list[0].toInt() << " " << c.list[3].toInt();
        EXPECT_EQ(keyboard.state().keys(), c.isDown ? QList<int>{65} : QList<int>{});
    }
}

TEST_F(KeyboardEventTest, MalformedListsChangeNothing)
{
    KeyboardEvent keyboard(m_events, m_methods);
    int calls = 0;
    keyboard.startListening([&](const KeyEvent &) { ++calls; });
    m_events.send(keyList(0, 162, 0));
    const QVariantList malformed = {
        QVariantList{1, 162, 0, 0x80, 0},                 // five items
        QVariantList{1, QStringLiteral("162"), 0, 0x80, 0, 0},
        QVariantList{1, 162.0, 0, 0x80, 0, 0},
        QVariantList{1, 162, 0, 0x80, 0, true},
        QVariantList{1, 162, 0, 0x80, 0, QVariant()},
        QVariantList{1, qlonglong(1) << 40, 0, 0x80, 0, 0},
        QVariant(QStringLiteral("[1,162,0,128,0,0]")),
        QVariant(),
    };
    m_events.replay(malformed);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(keyboard.state().keys(), QList<int>{162});
    m_events.send(QVariantList{1, 162, 0, 0x80, 0, 0, 99});
    EXPECT_EQ(calls, 2) << "extra integer items are allowed";
    EXPECT_TRUE(keyboard.state().keys().isEmpty());
}

TEST_F(KeyboardEventTest, ListensCountUpAndTheLastListenWins)
{
    KeyboardEvent keyboard(m_events, m_methods);
    QStringList seen;
    keyboard.startListening([&](const KeyEvent &) { seen << "first"; });
    keyboard.startListening([&](const KeyEvent &) { seen << "second"; });
    m_events.send(keyList(0, 65, 0));
    keyboard.cancelListening();
    m_events.replay({keyList(1, 65, 0x80), keyList(0, 66, 0)});
    EXPECT_EQ(seen, QStringList{"second"});
    EXPECT_FALSE(m_events.isListened());
    EXPECT_FALSE(keyboard.isListening());
    keyboard.cancelListening();
    keyboard.startListening({});
    EXPECT_EQ(m_events.listenArguments(), (QVariantList{1, 2, 3}));
    EXPECT_EQ(m_lines, (QStringList{"keyboard_event/event startListening", "keyboard_event/event startListening",
                                    "keyboard_event/event canceled", "keyboard_event/event No Need",
                                    "keyboard_event/event startListening"}));
}

TEST_F(KeyboardEventTest, EveryListenStartsWithNothingHeld)
{
    KeyboardEvent keyboard(m_events, m_methods);
    keyboard.startListening({});
    m_events.send(keyList(0, 162, 0));
    keyboard.cancelListening();
    // Ctrl is released while nobody listens; the next listen must not believe it still held.
    keyboard.startListening({});
    EXPECT_TRUE(keyboard.state().keys().isEmpty());
}

TEST_F(KeyboardEventTest, AnErrorEventEndsTheListening)
{
    KeyboardEvent keyboard(m_events, m_methods);
    int events = 0;
    QStringList errors;
    keyboard.startListening([&](const KeyEvent &) { ++events; }, [&](const QString &m) { errors << m; });
    m_events.fail(QStringLiteral("global input not available"));
    m_events.send(keyList(0, 65, 0));
    EXPECT_EQ(errors, QStringList{"global input not available"});
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(m_events.isListened());
    keyboard.cancelListening();
    keyboard.startListening([&](const KeyEvent &) { ++events; });
    m_events.send(keyList(0, 65, 0));
    EXPECT_EQ(events, 1) << "a new listen works again";
}

TEST_F(KeyboardEventTest, InitLoadsTheKeyNamesAndTheTextFormsUseThem)
{
    KeyboardEvent keyboard(m_events, m_methods);
    keyboard.startListening({});
    m_events.replay({keyList(0, 162, 0), keyList(0, 65, 0), keyList(0, 7, 0)});
    EXPECT_EQ(keyboard.state().toString(), "{162, 65, 7}");
    EXPECT_EQ((KeyEvent{KeyEventMsg::WM_KEYUP, 113, 0x80}.toString()), "KeyEvent 10000000 ↑<Unknow Key 113>");

    m_methods.answer("getVirtualKeyMap", 0, QVariant::fromValue(ChannelMap{{{QStringLiteral("F2"), 113}}}));
    m_methods.answer("getVirtualKeyMap", 1,
                     namesAnswer({{113, {"F2"}}, {162, {"LCTRL", "Control"}}, {65, {"A"}}}));
    test_support::runTask(keyboard.init());
    EXPECT_EQ(m_methods.calls(), (QStringList{"getVirtualKeyMap/0", "getVirtualKeyMap/1"}));
    EXPECT_EQ(keyboard.state().toString(), "[LCTRL,A,7]");
    EXPECT_EQ((KeyEvent{KeyEventMsg::WM_KEYUP, 113, 0x180}.toString()), "KeyEvent 10000000 ↑F2");
    EXPECT_EQ((KeyEvent{KeyEventMsg::WM_KEYDOWN, 113, 1}.toString()), "KeyEvent 00000001 ↓F2");
}

TEST_F(KeyboardEventTest, InitFailuresPropagateAndBadEntriesAreSkipped)
{
    KeyboardEvent keyboard(m_events, m_methods);
    m_methods.failWith(QStringLiteral("no plug-in"));
    EXPECT_THROW(test_support::runTask(keyboard.init()), input_hook::MethodChannelError);
    EXPECT_FALSE(VirtualKeyNames::isLoaded());

    m_methods.failWith({});
    m_methods.answer("getVirtualKeyMap", 0, QVariant::fromValue(ChannelMap{}));
    m_methods.answer("getVirtualKeyMap", 1, QVariantList{113});
    EXPECT_THROW(test_support::runTask(keyboard.init()), input_hook::MethodChannelError) << "not a map";

    ChannelMap odd;
    odd.entries = {{QStringLiteral("113"), QVariantList{"F2"}}, {65, QVariantList{1, "A"}}, {66, QStringLiteral("B")},
                   {67, QVariantList{}}};
    m_methods.answer("getVirtualKeyMap", 1, QVariant::fromValue(odd));
    test_support::runTask(keyboard.init());
    EXPECT_EQ(VirtualKeyNames::displayName(65), "A");
    EXPECT_FALSE(VirtualKeyNames::displayName(113));
    EXPECT_FALSE(VirtualKeyNames::displayName(66));
    EXPECT_FALSE(VirtualKeyNames::displayName(67));
}

TEST_F(KeyboardEventTest, CallsFromTheNativeSideAreAnsweredWithNull)
{
    KeyboardEvent keyboard(m_events, m_methods);
    const QVariant answer = m_methods.callFromNative(QStringLiteral("onLog"), QStringLiteral("hook installed"));
    EXPECT_FALSE(answer.isValid());
}

} // namespace
} // namespace keyboard_event
