#include "ui/widgets/fade/fade_in_out.h"

#include "support/async_test.h"
#include "timing/durations.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zeph;
using test_support::waitFor;

namespace {

// Clicks whatever the window shows at `point`, as the pointer would reach it.
void clickAt(QWidget &window, QPoint point)
{
    QWidget *under = window.childAt(point);
    ASSERT_NE(under, nullptr);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&window, point));
}

TEST(FadeInOut, FadesOutLettingClicksThroughAndBackInTurningRoundMidway)
{
    const timing::ScopedTimeScale scale(0.05);
    QWidget window;
    window.resize(200, 100);
    auto *below = new QPushButton(QStringLiteral("below"), &window);
    below->setGeometry(0, 0, 200, 100);
    auto *content = new QPushButton(QStringLiteral("content"));
    auto *fade = new FadeInOut(content, true, &window);
    fade->setGeometry(0, 0, 200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(content->geometry(), QRect(0, 0, 200, 100)) << "the child fills the fade";

    QSignalSpy belowClicks(below, &QPushButton::clicked);
    QSignalSpy contentClicks(content, &QPushButton::clicked);
    clickAt(window, QPoint(100, 50));
    EXPECT_EQ(contentClicks.count(), 1);
    EXPECT_EQ(belowClicks.count(), 0);

    QSignalSpy settled(fade, &FadeInOut::settled);
    fade->setShown(false);
    EXPECT_TRUE(fade->isFading());
    ASSERT_TRUE(waitFor([&] { return settled.count() == 1; }));
    EXPECT_FALSE(settled.first().first().toBool());
    EXPECT_EQ(fade->opacity(), 0.0);
    EXPECT_FALSE(content->isVisible());
    clickAt(window, QPoint(100, 50));
    EXPECT_EQ(belowClicks.count(), 1) << "a faded-out view lets clicks through";
    EXPECT_EQ(contentClicks.count(), 1);

    // Turned round halfway, the fade ends shown.
    fade->setShown(true);
    EXPECT_TRUE(content->isVisible()) << "the child shows from the first frame of a fade in";
    ASSERT_TRUE(waitFor([&] { return fade->opacity() > 0.2; }));
    fade->setShown(false);
    fade->setShown(true);
    ASSERT_TRUE(waitFor([&] { return settled.count() >= 2 && !fade->isFading(); }));
    EXPECT_TRUE(fade->isShown());
    EXPECT_EQ(fade->opacity(), 1.0);
    clickAt(window, QPoint(100, 50));
    EXPECT_EQ(contentClicks.count(), 2);

    fade->setShownNow(false);
    EXPECT_FALSE(content->isVisible());
    EXPECT_FALSE(fade->isFading());
}

} // namespace
