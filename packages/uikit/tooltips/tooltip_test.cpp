#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/overlay/overlay_host.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/tooltips/position_tooltip.h"
#include "uikit/tooltips/tooltip_container.h"
#include "uikit/tooltips/tooltip_wrapper.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace ui;

namespace {

struct PlacementCase {
    const char *name;
    QPointF offset;
    QPointF centre;
    TooltipAlignType alignment;
    QPointF expected;
};

} // namespace

TEST(PositionTooltipTest, PlacesAndClampsInsideTheOverlay)
{
    const QSizeF bubble(60, 30);
    const QSizeF view(20, 20);
    const QSizeF overlay(400, 300);
    const std::vector<PlacementCase> cases = {
        {"above with a gap", {0, 10}, {200, 150}, TooltipAlignType::frame, {170, 100}},
        {"below with a gap", {0, -5}, {200, 150}, TooltipAlignType::frame, {170, 165}},
        {"centred on the centre line, right of the view", {5, 0}, {200, 150}, TooltipAlignType::frame, {215, 135}},
        {"left gap measured from the left edge", {-10, 5}, {200, 150}, TooltipAlignType::frame, {180, 105}},
        {"absolute offset from the centre", {-10, 5}, {200, 150}, TooltipAlignType::absolute, {160, 105}},
        {"crossing the bottom ends 10 px above it", {0, -5}, {200, 290}, TooltipAlignType::frame, {170, 260}},
        {"starting above the top starts 10 px below it", {0, 10}, {200, 15}, TooltipAlignType::frame, {170, 10}},
        {"near the left edge starts 10 px from it", {0, 10}, {12, 150}, TooltipAlignType::frame, {10, 100}},
        {"near the right edge ends 10 px from it", {0, 10}, {395, 150}, TooltipAlignType::frame, {330, 100}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(positionTooltip(bubble, c.offset, view, overlay, c.centre, c.alignment), c.expected) << c.name;
    }
}

namespace {

struct TooltipWindow : ::testing::Test {
    QWidget window;
    BoxedIcon *icon = nullptr;

    void SetUp() override { window.resize(320, 240); }
    void showIconAt(QPoint position, QPointF offset = {0, 10})
    {
        icon = new BoxedIcon({.tooltip = "回应表情", .tooltipOffset = offset, .source = "assets/vectors/chat/emoji_add.svg",
                              .size = 28},
                             &window);
        icon->move(position);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::mouseMove(&window, QPoint(300, 5));
    }
    QWidget *bubble() const { return icon->tooltip()->tooltip()->bubble(); }
};

} // namespace

TEST_F(TooltipWindow, ShowsAboveOnEnterAndHidesOnLeave)
{
    showIconAt({146, 100});
    QTest::mouseMove(icon, icon->rect().center());
    ASSERT_NE(bubble(), nullptr);
    const QRect geometry = bubble()->geometry();
    EXPECT_EQ(geometry.bottom() + 1, 100 - 10); // 10 px above the icon
    EXPECT_NEAR(geometry.center().x(), 160, 1);
    EXPECT_TRUE(bubble()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(qobject_cast<TooltipContainer *>(bubble())->background().rgba(), 0xFF202020u);

    QTest::mouseMove(&window, QPoint(5, 230));
    EXPECT_EQ(bubble(), nullptr);
}

TEST_F(TooltipWindow, BubbleNearTheWindowCornerStaysInside)
{
    showIconAt({0, 212}, {0, -5}); // below the icon would cross the bottom
    QTest::mouseMove(icon, icon->rect().center());
    ASSERT_NE(bubble(), nullptr);
    const QRect geometry = bubble()->geometry();
    EXPECT_EQ(geometry.left(), 10);
    EXPECT_EQ(geometry.bottom() + 1, 240 - 10);
}

TEST_F(TooltipWindow, PointerOnTheBubbleSpotReachesWhatIsBeneath)
{
    showIconAt({146, 100});
    auto *beneath = new QWidget(&window);
    beneath->setGeometry(0, 0, 320, 95);
    beneath->show();
    icon->raise();
    QTest::mouseMove(icon, icon->rect().center());
    ASSERT_NE(bubble(), nullptr);
    const QPoint onBubble = bubble()->geometry().center();
    EXPECT_EQ(window.childAt(onBubble), beneath);
}

TEST_F(TooltipWindow, TipShownWhileItsTextChangesShowsTheNewText)
{
    showIconAt({146, 100});
    QTest::mouseMove(icon, icon->rect().center());
    const auto shownText = [this] {
        auto *label = bubble() ? bubble()->findChild<FixedText *>() : nullptr;
        return label ? label->props().text : QString();
    };
    ASSERT_EQ(shownText(), "回应表情");

    // A toggle pressed under the resting pointer renames its tip.
    BoxedIconProps next = icon->props();
    next.tooltip = "收起成员列表";
    icon->setProps(next);
    EXPECT_EQ(shownText(), "收起成员列表");

    QTest::mouseMove(&window, QPoint(5, 230));
    EXPECT_EQ(bubble(), nullptr);
    next.tooltip = "展开成员列表";
    icon->setProps(next);
    EXPECT_EQ(bubble(), nullptr) << "a tip not shown stays hidden when its text changes";
}

TEST(TooltipWrapperTest, EmptyTextAddsNoTip)
{
    QWidget view;
    TooltipWrapper wrapper(&view, {.text = ""});
    EXPECT_EQ(wrapper.tooltip(), nullptr);
    wrapper.setProps({.text = "提示"});
    EXPECT_NE(wrapper.tooltip(), nullptr);
}

TEST(TooltipWrapperTest, BubbleIsAtMost144WideWithPadding)
{
    std::unique_ptr<QWidget> bubble(TooltipWrapper::buildBubble(
        {.text = "这是一段很长的提示文字，需要换行显示，并且最多两行，超出部分用省略号", .maxLines = 2}));
    bubble->adjustSize();
    EXPECT_EQ(bubble->width(), 144 + 20);
    EXPECT_GT(bubble->height(), 2 * 22 - 1);
}
