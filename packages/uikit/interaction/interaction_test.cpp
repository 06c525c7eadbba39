#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/boxed_rows/boxed_text_with_icon.h"
#include "uikit/buttons/button.h"
#include "uikit/interaction/regular_item_state_mixin.h"

#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace ui;

TEST(RegularItemStateMixinTest, PressWithoutEnterIsPressedButNotHovering)
{
    RegularItemStateMixin state;
    state.onTapDown();
    EXPECT_TRUE(state.isPressed());
    EXPECT_FALSE(state.isHovering());
}

TEST(RegularItemStateMixinTest, ExitWhileNotHoveringLeavesThePressedFlag)
{
    RegularItemStateMixin state;
    state.onTapDown();
    state.onExit();
    EXPECT_TRUE(state.isPressed());
}

TEST(RegularItemStateMixinTest, NotifiesOnlyRealChanges)
{
    RegularItemStateMixin state;
    QSignalSpy changes(&state, &RegularItemStateMixin::changed);
    state.onEnter();
    state.onEnter();
    state.onTapUp();
    EXPECT_EQ(changes.size(), 1);
    state.onTapDown();
    state.onExit(); // both flags in one new value
    EXPECT_EQ(changes.size(), 3);
    EXPECT_EQ(state.itemState(), RegularItemState{});
}

namespace {

// A window with room around the control, so the pointer can leave it.
struct PointerFixture : ::testing::Test {
    QWidget window;
    int clicks = 0;
    bool pressedDuringAction = true;
    Button *button = nullptr;

    void SetUp() override
    {
        window.resize(300, 200);
        button = new Button({.text = "确定", .height = 32, .width = 100, .action = [this] {
                                 ++clicks;
                                 pressedDuringAction = button->isPressed();
                             }},
                            &window);
        button->move(100, 80);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::mouseMove(&window, QPoint(10, 10));
    }
    QPoint inside() const { return button->rect().center(); }
    QPoint outside() const { return button->mapFrom(&window, QPoint(10, 10)); }
};

} // namespace

TEST_F(PointerFixture, EnterPressLeaveWhileHeldClearsBothLooksAndCancelsTheTap)
{
    QTest::mouseMove(button, inside());
    EXPECT_TRUE(button->isHovering());
    EXPECT_FALSE(button->isPressed());

    QTest::mousePress(button, Qt::LeftButton, {}, inside());
    EXPECT_TRUE(button->isHovering());
    EXPECT_TRUE(button->isPressed());

    QTest::mouseMove(button, outside());
    EXPECT_FALSE(button->isHovering());
    EXPECT_FALSE(button->isPressed());

    QTest::mouseRelease(button, Qt::LeftButton, {}, outside());
    EXPECT_FALSE(button->isHovering());
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerFixture, CompletedTapClearsPressedBeforeTheAction)
{
    QTest::mouseMove(button, inside());
    QTest::mouseClick(button, Qt::LeftButton, {}, inside());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(pressedDuringAction);
    EXPECT_TRUE(button->isHovering());
}

TEST_F(PointerFixture, TapThatReturnsInsideAfterLeavingStaysCancelled)
{
    QTest::mouseMove(button, inside());
    QTest::mousePress(button, Qt::LeftButton, {}, inside());
    QTest::mouseMove(button, outside());
    QTest::mouseMove(button, inside());
    EXPECT_TRUE(button->isHovering());
    EXPECT_FALSE(button->isPressed());
    QTest::mouseRelease(button, Qt::LeftButton, {}, inside());
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerFixture, HidingTheViewDropsItsLooks)
{
    QTest::mouseMove(button, inside());
    QTest::mousePress(button, Qt::LeftButton, {}, inside());
    button->hide();
    EXPECT_FALSE(button->isHovering());
    EXPECT_FALSE(button->isPressed());
    QTest::mouseRelease(button, Qt::LeftButton, {}, inside());
    EXPECT_EQ(clicks, 0);
}

TEST(ButtonTest, WithoutActionShowsUnavailableColoursAndDefaultCursor)
{
    QWidget window;
    auto *button = new Button({.text = "确定", .height = 32, .width = 100}, &window);
    window.show();
    QTest::mouseMove(button, button->rect().center());
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(button->backgroundColor().rgba(), 0x0DFFFFFFu);
    EXPECT_EQ(button->labelColor().rgba(), 0x80FFFFFFu);
    EXPECT_FALSE(button->testAttribute(Qt::WA_SetCursor));
    QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
}

TEST(BoxedTextTest, UnavailableTextCallsNothingAndDrawsTheDisabledColour)
{
    int calls = 0;
    QWidget window;
    auto *noAction = new BoxedText({.text = "无动作"}, &window);
    auto *disabled = new BoxedText({.text = "禁用", .action = [&] { ++calls; }, .disabled = true}, &window);
    disabled->move(0, 40);
    window.show();
    for (BoxedText *text : {noAction, disabled}) {
        QTest::mouseMove(text, text->rect().center());
        QTest::mousePress(text, Qt::LeftButton, {}, text->rect().center());
        EXPECT_EQ(FixedText::getCurrentTextStyle(text->labelProps()).color.rgba(), 0x80FFFFFFu);
        QTest::mouseRelease(text, Qt::LeftButton, {}, text->rect().center());
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(noAction->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(disabled->cursor().shape(), Qt::PointingHandCursor);
}

TEST(BoxedIconTest, DisabledIconNeverPressesButStillTakesSecondaryClicks)
{
    int taps = 0;
    int secondary = 0;
    QWidget window;
    auto *icon = new BoxedIcon({.source = "assets/vectors/copy.svg", .size = 28, .disabled = true,
                                .onTap = [&] { ++taps; }, .onSecondaryTap = [&](QPoint) { ++secondary; }},
                               &window);
    window.show();
    const QPoint centre = icon->rect().center();
    QTest::mouseMove(icon, centre);
    QTest::mousePress(icon, Qt::LeftButton, {}, centre);
    EXPECT_FALSE(icon->isPressed());
    QTest::mouseRelease(icon, Qt::LeftButton, {}, centre);
    QTest::mouseClick(icon, Qt::RightButton, {}, centre);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(secondary, 1);
}

// A right click goes through the window as the pointer's does: its press also asks for a
// context menu, which an icon that takes secondary clicks keeps from its parent.
TEST(BoxedIconTest, AnIconTakingSecondaryClicksKeepsTheContextMenuFromItsParent)
{
    class MenuHost final : public QWidget {
    public:
        int menus = 0;

    protected:
        void contextMenuEvent(QContextMenuEvent *) override { ++menus; }
    };
    int secondary = 0;
    MenuHost window;
    window.resize(120, 60);
    auto *taking = new BoxedIcon({.source = "assets/vectors/copy.svg", .size = 28, .onSecondaryTap = [&](QPoint) { ++secondary; }},
                                 &window);
    auto *plain = new BoxedIcon({.source = "assets/vectors/copy.svg", .size = 28, .onTap = [] {}}, &window);
    taking->move(0, 0);
    plain->move(60, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto rightClick = [&](QWidget *icon) {
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, icon->geometry().center());
    };
    for (int round = 0; round < 2; ++round) {
        rightClick(taking);
        EXPECT_EQ(secondary, round + 1);
        EXPECT_EQ(window.menus, 0) << "round " << round;
    }
    rightClick(plain);
    EXPECT_EQ(window.menus, 1) << "an icon without secondary clicks leaves the menu to its parent";
}

TEST(BoxedIconTest, CursorAndSelectedLook)
{
    BoxedIcon tipOnly({.tooltip = "更多", .source = "assets/vectors/chat/more.svg"});
    EXPECT_EQ(tipOnly.cursor().shape(), Qt::PointingHandCursor);
    BoxedIcon plain({.source = "assets/vectors/chat/more.svg"});
    EXPECT_FALSE(plain.testAttribute(Qt::WA_SetCursor));
    BoxedIcon selected({.source = "assets/vectors/chat/more.svg", .selected = true});
    EXPECT_EQ(FixedIcon::color(selected.iconProps()).rgba(), 0xFFEEEEEEu);
}

TEST(BoxedIconTest, TapRunsTapThenTapUpWithThePosition)
{
    QStringList calls;
    QWidget window;
    auto *icon = new BoxedIcon({.source = "assets/vectors/copy.svg", .size = 28,
                                .onTap = [&] { calls << "tap"; },
                                .onTapUp = [&](QPoint p) { calls << QString("up %1,%2").arg(p.x()).arg(p.y()); },
                                .onTapDown = [&](QPoint) { calls << "down"; }},
                               &window);
    window.show();
    QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(5, 6));
    EXPECT_EQ(calls, (QStringList{"down", "tap", "up 5,6"}));
}

TEST(BoxedTextWithIconTest, IconAfterTextSitsAtTheRightEnd)
{
    BoxedTextWithIcon before({.icon = "assets/vectors/copy.svg", .iconSize = 16, .text = "复制", .action = [] {}});
    BoxedTextWithIcon after({.icon = "assets/vectors/copy.svg", .iconSize = 16, .iconAfterText = true, .text = "复制",
                             .action = [] {}});
    before.resize(before.sizeHint());
    after.resize(after.sizeHint());
    EXPECT_EQ(before.iconRect().left(), 0);
    EXPECT_EQ(after.iconRect().right(), after.width());
    EXPECT_EQ(after.cursor().shape(), Qt::PointingHandCursor);
}
