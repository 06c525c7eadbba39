#include "app_theme/light_dialog_theme_provider.h"
#include "support/async_test.h"
#include "timing/durations.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/value_controls/customer_switch.h"
#include "uikit/value_controls/gradient_slider.h"
#include "uikit/value_controls/radio_bar.h"
#include "uikit/value_controls/slider_with_buttons.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace ui;

namespace {

struct Shown : ::testing::Test {
    QWidget window;
    void show()
    {
        window.resize(400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

} // namespace

TEST_F(Shown, RadioBarReportsTheOppositeAndStaysAsTheOwnerLeavesIt)
{
    QList<bool> reported;
    auto *bar = new RadioBar(RadioBarProps{.checked = true, .label = "自由发言",
                                           .onChanged = [&](bool value) { reported.append(value); }},
                             &window);
    bar->setGeometry(10, 10, 150, 22);
    show();
    EXPECT_EQ(bar->iconSource(), "assets/vectors/mixer/radio_checked.svg");
    QTest::mouseMove(window.windowHandle(), QPoint(20, 20));
    QTest::qWait(1);
    EXPECT_EQ(bar->iconSource(), "assets/vectors/mixer/radio_checked.svg.hovering.svg");
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(bar->iconSource(), "assets/vectors/mixer/radio_checked.svg.pressed.svg");
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(reported, QList<bool>{false});
    EXPECT_TRUE(bar->props().checked);
    EXPECT_EQ(bar->labelColor(), QColor::fromRgba(0xFFDCDCDC));
}

TEST_F(Shown, SwitchReportsTheOppositeUnlessDisabledAndSlidesOnlyOnAChange)
{
    timing::ScopedTimeScale scale(0.05);
    QList<bool> reported;
    auto *toggle = new CustomerSwitch(CustomerSwitchProps{.value = true, .onToggle = [&](bool v) { reported.append(v); }},
                                      &window);
    toggle->move(10, 10);
    show();
    QTest::mouseClick(toggle, Qt::LeftButton);
    toggle->setProps(CustomerSwitchProps{.value = false, .onToggle = [&](bool v) { reported.append(v); }});
    EXPECT_TRUE(toggle->isSliding());
    ASSERT_TRUE(test_support::waitFor([&] { return !toggle->isSliding(); }, std::chrono::milliseconds(1000)));
    EXPECT_DOUBLE_EQ(toggle->knobPosition(), 0);
    EXPECT_EQ(toggle->trackColor(), QColor::fromRgba(0x2EFFFFFF));
    toggle->setProps(CustomerSwitchProps{.value = false, .onToggle = [&](bool v) { reported.append(v); }});
    EXPECT_FALSE(toggle->isSliding());
    QTest::mouseClick(toggle, Qt::LeftButton);
    toggle->setProps(CustomerSwitchProps{.value = false, .disabled = true, .onToggle = [&](bool v) { reported.append(v); }});
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(reported, (QList<bool>{false, true}));
}

TEST(GradientSliderGeometry, BubblesStandWhereThePaintersPutThem)
{
    // Above with offset 0: the bottom edge is 19 px above the thumb centre.
    const QRectF top = GradientSlider::topBubbleRect(QPointF(100, 50), 30, 0);
    EXPECT_EQ(top, QRectF(81, 9, 38, 22));
    EXPECT_DOUBLE_EQ(top.bottom(), 50 - 19);
    // Below with offset -57: the box starts 35 px above the thumb centre.
    const QRectF below = GradientSlider::bottomBubbleRect(QPointF(100, 50), QSizeF(30, 18), -57);
    EXPECT_EQ(below, QRectF(81, 15, 38, 22));
    EXPECT_EQ(GradientSlider::bottomLabelPosition(QPointF(100, 50), QSizeF(30, 18), -57), QPointF(85, 50 + 0 + 22 - 57));
}

TEST_F(Shown, SliderShowsItsBubbleWhileDraggedAndDropsFocusAfterwards)
{
    QList<qreal> changes;
    QList<qreal> ends;
    auto *slider = new GradientSlider(GradientSliderProps{.min = 0, .max = 100, .value = 50, .width = 210,
                                                          .onChanged = [&](qreal v) { changes.append(v); },
                                                          .onChangeEnd = [&](qreal v) { ends.append(v); },
                                                          .label = QString("50")},
                                      &window);
    slider->setGeometry(50, 100, 210, 20);
    show();
    EXPECT_EQ(slider->thumbCentre(), QPointF(105, 10));
    EXPECT_FALSE(slider->bubbleRect().has_value());
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_DOUBLE_EQ(changes.value(0), 0);
    const auto bubble = slider->bubbleRect();
    ASSERT_TRUE(bubble.has_value());
    EXPECT_DOUBLE_EQ(bubble->bottom(), 100 + 10 - 19);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(ends, QList<qreal>{0});
    EXPECT_FALSE(slider->hasFocus());
    EXPECT_FALSE(slider->bubbleRect().has_value());

    auto *plain = new GradientSlider(GradientSliderProps{.value = 0.5, .onChanged = [](qreal) {}}, &window);
    plain->setGeometry(50, 200, 100, 20);
    plain->show();
    QTest::mousePress(plain, Qt::LeftButton);
    EXPECT_FALSE(plain->bubbleRect().has_value()); // no label, no bubble
    QTest::mouseRelease(plain, Qt::LeftButton);
}

TEST_F(Shown, RightToLeftPaintsTheActiveSideRightOfTheThumb)
{
    auto *slider = new GradientSlider(GradientSliderProps{.min = 0, .max = 1, .value = 0.25}, &window);
    slider->setGeometry(0, 0, 110, 20);
    slider->setLayoutDirection(Qt::RightToLeft);
    show();
    EXPECT_DOUBLE_EQ(slider->thumbCentre().x(), 5 + 0.75 * 100);
    const QImage image = slider->grab().toImage();
    EXPECT_EQ(image.pixelColor(100, 10).rgb(), QColor::fromRgba(0xFFDCDCDC).rgb());
}

TEST_F(Shown, SegmentedPickerLaysOutSegmentsAndReportsOtherIndexes)
{
    QList<int> reported;
    auto *picker = new SliderBlock(SliderBlockProps{.choices = {{"1小时", 3600, "a"}, {"1天", 86400, "b"}, {"永久", 0, "c"}},
                                                    .selectedIndex = 1,
                                                    .width = 318,
                                                    .segmentHeight = 24,
                                                    .onChanged = [&](int index) { reported.append(index); }},
                                   &window);
    picker->move(10, 10);
    show();
    EXPECT_EQ(picker->segmentRect(0), QRectF(6, 6, 98, 24));
    EXPECT_EQ(picker->segmentRect(1).left(), 110);
    EXPECT_EQ(picker->segmentRect(2).left(), 214);
    QTest::mouseClick(picker->segments()[1], Qt::LeftButton);
    QTest::mouseClick(picker->segments()[2], Qt::LeftButton);
    QTest::mouseClick(picker->segments()[0], Qt::LeftButton);
    EXPECT_EQ(reported, (QList<int>{2, 0}));
}

TEST_F(Shown, SliderWithButtonsStepsWithoutClamping)
{
    QList<qreal> reported;
    auto *control = new SliderWithButtons(
        SliderWithButtonsProps{.value = 1, .onChanged = [&](qreal v) { reported.append(v); }}, &window);
    control->setGeometry(0, 0, 300, 34);
    show();
    QTest::mouseClick(control->minusButton(), Qt::LeftButton);
    QTest::mouseClick(control->plusButton(), Qt::LeftButton);
    ASSERT_EQ(reported.size(), 2);
    EXPECT_DOUBLE_EQ(reported[0], 0.95);
    EXPECT_DOUBLE_EQ(reported[1], 1.05);
}

TEST(SliderValue, ReadsTheServicesSelectorEntriesAndSkipsBadOnes)
{
    const auto json = json_qt::parse(QStringLiteral(R"([{"label":"1小时","seconds":3600,"id":"h1"},
                                          {"label":7,"seconds":"x"}, "junk"])"));
    ASSERT_TRUE(json.has_value());
    const auto values = SliderValue::listFromJson(*json);
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[0], (SliderValue{"1小时", 3600, "h1"}));
    EXPECT_EQ(values[1], (SliderValue{"", 0, ""}));
    EXPECT_TRUE(SliderValue::listFromJson(json_qt::Json::object()).isEmpty());
}
