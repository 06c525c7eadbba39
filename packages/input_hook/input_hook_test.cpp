#include "input_hook/fake_event_channel.h"
#include "input_hook/testing/private_x_server.h"
#include "input_hook/testing/x_test_input.h"
#include "input_hook/virtual_key_table.h"
#include "input_hook/x11_input_hook.h"

#include "support/async_test.h"

#include <gtest/gtest.h>

namespace input_hook {
namespace {

using test_support::waitFor;

QList<QVariantList> *collectInto(QList<QVariantList> &events, ChannelSink &sink)
{
    sink.onEvent = [&events](const QVariant &event) { events.append(event.toList()); };
    return &events;
}

TEST(EventChannel, TheLastListenWinsAndAStaleCancelCannotSilenceIt)
{
    FakeEventChannel channel(QStringLiteral("keyboard_event/event"));
    QStringList seen;
    const quint64 first = channel.listen(1, {[&](const QVariant &e) { seen << "first " + e.toString(); }, {}});
    const quint64 second = channel.listen(2, {[&](const QVariant &e) { seen << "second " + e.toString(); }, {}});
    channel.send(QStringLiteral("a"));
    channel.cancel(first);
    channel.send(QStringLiteral("b"));
    EXPECT_EQ(seen, (QStringList{"second a", "second b"}));
    EXPECT_EQ(channel.listenArguments(), (QVariantList{1, 2}));

    channel.cancel(second);
    channel.send(QStringLiteral("c"));
    EXPECT_FALSE(channel.isListened());
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(channel.cancelCount(), 1);
}

TEST(EventChannel, AListenerMayCancelFromInsideItsCallback)
{
    FakeEventChannel channel(QStringLiteral("mouse_event/event"));
    int calls = 0;
    quint64 ticket = 0;
    ticket = channel.listen(0, {[&](const QVariant &) {
                                    ++calls;
                                    channel.cancel(ticket);
                                },
                                {}});
    channel.replay({1, 2, 3});
    EXPECT_EQ(calls, 1);
}

TEST(VirtualKeyTable, PhysicalKeysGiveUsKeyboardCodesWithModifiersApart)
{
    const QList<QPair<int, int>> rows = {{60, 113},  {30, 65},  {29, 162}, {97, 163}, {42, 160}, {54, 161},
                                         {56, 164},  {100, 165}, {125, 91}, {126, 92}, {57, 32},  {11, 48},
                                         {13, 187},  {41, 192}, {43, 220}, {28, 13},  {96, 13}};
    for (const auto &[linuxKey, virtualKey] : rows) {
        EXPECT_EQ(VirtualKeyTable::virtualKeyOf(linuxKey), virtualKey) << linuxKey;
    }
    for (const int unknown : {0, -1, 84, 255, 256, 100000}) {
        EXPECT_FALSE(VirtualKeyTable::virtualKeyOf(unknown)) << unknown;
    }
    EXPECT_EQ(VirtualKeyTable::namesOf(113), QStringList{"F2"});
    EXPECT_EQ(VirtualKeyTable::namesOf(13), (QStringList{"Enter", "Num Enter"})) << "display name first";
    EXPECT_TRUE(VirtualKeyTable::namesOf(7).isEmpty());

    const ChannelMap byName = VirtualKeyTable::nameToCode();
    const ChannelMap byCode = VirtualKeyTable::codeToNames();
    bool foundName = false;
    for (const auto &[name, code] : byName.entries) {
        foundName = foundName || (name == QStringLiteral("LCTRL") && code == 162);
    }
    EXPECT_TRUE(foundName);
    for (const auto &[code, names] : byCode.entries) {
        EXPECT_EQ(code.typeId(), QMetaType::Int);
        EXPECT_FALSE(names.toList().isEmpty());
    }
}

TEST(X11InputHook, WithoutAnXServerAListenGetsTheUnavailableError)
{
    X11InputHook hook(QStringLiteral(":64999"));
    QStringList errors;
    const auto sinkFor = [&errors](const QString &channel) {
        return ChannelSink{[](const QVariant &) {}, [&errors, channel](const QString &m) { errors << channel + ": " + m; }};
    };
    hook.keyboardEvents().listen(1, sinkFor("keys"));
    ASSERT_TRUE(waitFor([&] { return errors.size() == 1; }));
    hook.mouseEvents().listen(1, sinkFor("mice"));
    ASSERT_TRUE(waitFor([&] { return errors.size() >= 2; }));
    EXPECT_EQ(errors.first(), "keys: global input not available");
    EXPECT_TRUE(errors.contains("mice: global input not available"));
}

class X11InputHookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_server.isRunning()) {
            GTEST_SKIP() << "Xvfb could not start";
        }
    }
    testing::PrivateXServer m_server;
};

TEST_F(X11InputHookTest, KeysAndButtonsBecomeTheHookListsOnlyWhileListenedTo)
{
    X11InputHook hook(m_server.displayName());
    testing::XTestInput input(m_server.displayName());
    ASSERT_TRUE(input.isOpen());

    QList<QVariantList> keys;
    QList<QVariantList> mice;
    ChannelSink keySink;
    ChannelSink mouseSink;
    collectInto(keys, keySink);
    collectInto(mice, mouseSink);
    const quint64 keyTicket = hook.keyboardEvents().listen(1, keySink);
    const quint64 mouseTicket = hook.mouseEvents().listen(1, mouseSink);

    // The selection is made on the reader thread: events of both kinds show it is in place.
    ASSERT_TRUE(waitFor([&] {
        input.key(30, true);
        input.key(30, false);
        input.button(2, true);
        input.button(2, false);
        test_support::processEventsFor(std::chrono::milliseconds(20)); // paces the re-sends
        return !keys.isEmpty() && !mice.isEmpty();
    }));
    // A last key drains what the retries still had on the way: events keep their order.
    input.key(59, true);
    input.key(59, false);
    ASSERT_TRUE(waitFor([&] { return !keys.isEmpty() && keys.last().value(2) == 59 && keys.last().value(0) == 1; }));
    keys.clear();
    mice.clear();
    input.key(60, true);
    input.key(60, false);
    ASSERT_TRUE(waitFor([&] { return keys.size() >= 2; }));
    EXPECT_EQ(keys[0], (QVariantList{0, 113, 60, 0, 0, 0}));
    EXPECT_EQ(keys[1], (QVariantList{1, 113, 60, 0x80, 0, 0}));

    struct ButtonCase {
        int button;
        QList<int> messageAndData; // down message, up message, mouse data
    };
    const QList<ButtonCase> buttons = {{1, {10, 11, 0}}, {2, {20, 21, 0}}, {3, {30, 31, 0}},
                                       {8, {50, 51, 0x10000}}, {9, {50, 51, 0x20000}}};
    for (const ButtonCase &c : buttons) {
        mice.clear();
        input.button(c.button, true);
        input.button(c.button, false);
        ASSERT_TRUE(waitFor([&] { return mice.size() >= 2; })) << c.button;
        EXPECT_EQ(mice[0].mid(0, 2), (QVariantList{c.messageAndData[0], c.messageAndData[2]})) << c.button;
        EXPECT_EQ(mice[1].mid(0, 2), (QVariantList{c.messageAndData[1], c.messageAndData[2]})) << c.button;
        EXPECT_EQ(mice[0].size(), 7);
    }
    mice.clear();
    input.button(4, true);
    input.button(4, false);
    ASSERT_TRUE(waitFor([&] { return !mice.isEmpty(); }));
    EXPECT_EQ(mice[0].mid(0, 2), (QVariantList{41, 120 * 0x10000})) << "one wheel message per notch";

    mice.clear();
    input.moveTo(100, 200);
    ASSERT_TRUE(waitFor([&] { return !mice.isEmpty(); }));
    EXPECT_EQ(mice.last(), (QVariantList{0, 0, 0, 0, 0, 100, 200}));

    // Keys typed after the cancel do not arrive; a button afterwards proves they would have by then.
    hook.keyboardEvents().cancel(keyTicket);
    keys.clear();
    mice.clear();
    input.key(30, true);
    input.key(30, false);
    input.button(1, true);
    input.button(1, false);
    ASSERT_TRUE(waitFor([&] { return mice.size() >= 2; }));
    EXPECT_TRUE(keys.isEmpty());
    hook.mouseEvents().cancel(mouseTicket);
}

} // namespace
} // namespace input_hook
