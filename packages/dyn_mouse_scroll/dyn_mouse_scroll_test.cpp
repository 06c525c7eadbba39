#include "dyn_mouse_scroll/dyn_mouse_scroll.h"
#include "dyn_mouse_scroll/scroll_controller.h"
#include "dyn_mouse_scroll/scroll_state.h"

#include "support/async_test.h"
#include "timing/durations.h"

#include <QScrollArea>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace dyn_mouse_scroll;

namespace {

struct GlidingList : ::testing::Test {
    timing::ScopedTimeScale scale{0.05};
    QWidget window;
    DynMouseScroll *scroll = nullptr;
    QList<ScrollPhysics> built;

    void make(int contentHeight)
    {
        scroll = new DynMouseScroll(ScrollPhysics::clamping, 200, [this, contentHeight](ScrollController &controller,
                                                                                        ScrollPhysics physics) {
            built.append(physics);
            auto *area = new QScrollArea;
            auto *content = new QWidget;
            content->setFixedSize(100, contentHeight);
            area->setWidget(content);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            controller.attach(area->verticalScrollBar());
            return area;
        }, &window);
        scroll->setGeometry(0, 0, 120, 100);
        window.resize(120, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void wheel(int notches)
    {
        QWidget *target = scroll->view();
        QWheelEvent event(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    [[nodiscard]] int position() const { return scroll->state()->controller().bar()->value(); }
    void settle()
    {
        ASSERT_TRUE(test_support::waitFor([this] { return !scroll->state()->isAnimating(); })) << "the glide ends";
    }
};

} // namespace

TEST_F(GlidingList, AStepTowardTheStartAtZeroChangesNothing)
{
    make(2000);
    wheel(-1);
    EXPECT_DOUBLE_EQ(scroll->state()->targetOffset(), 0);
    EXPECT_FALSE(scroll->state()->isAnimating());
    EXPECT_EQ(position(), 0);
}

TEST_F(GlidingList, QuickStepsAddUpToOneGlide)
{
    make(2000);
    for (int i = 0; i < 5; ++i) {
        wheel(1);
    }
    EXPECT_DOUBLE_EQ(scroll->state()->targetOffset(), 500);
    EXPECT_TRUE(scroll->state()->isAnimating());
    EXPECT_LT(position(), 500);
    settle();
    EXPECT_EQ(position(), 500);
}

TEST_F(GlidingList, AShortListStopsAtItsEndWhileTheTargetAddsUp)
{
    make(150); // about 50 px of scroll range
    wheel(1);
    settle();
    EXPECT_GT(position(), 0);
    EXPECT_EQ(position(), scroll->state()->controller().bar()->maximum());
    make(50); // too short to scroll
    wheel(1);
    wheel(1);
    settle();
    EXPECT_EQ(position(), 0);
    EXPECT_DOUBLE_EQ(scroll->state()->targetOffset(), 200);
}

TEST_F(GlidingList, APressSwitchesToTheTouchPhysicsOnceAndTheWheelStillGlides)
{
    make(2000);
    ASSERT_EQ(built, QList<ScrollPhysics>{ScrollPhysics::neverScrollable});
    QTest::mousePress(scroll->view(), Qt::LeftButton);
    QTest::mouseRelease(scroll->view(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::mousePress(scroll->view(), Qt::LeftButton);
    QTest::mouseRelease(scroll->view(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(built, (QList<ScrollPhysics>{ScrollPhysics::neverScrollable, ScrollPhysics::clamping}));
    wheel(1);
    settle();
    EXPECT_EQ(position(), 100);
}
