#include "logic/mixin/page_focus_wrapper.h"
#include "logic/mixin/safe_pop.h"
#include "logic/mixin/scroll_to_render_box.h"

#include "dyn_mouse_scroll/scroll_controller.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"
#include "support/async_test.h"
#include "timing/durations.h"
#include "uikit/dialogs/dialog_route.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <gtest/gtest.h>

namespace {

using zeph::ScrollBoxGeometry;
using namespace std::chrono_literals;

struct ScrollCase {
    const char *name;
    ScrollBoxGeometry geometry; // offset, extent, box top, box height
    bool alignBottom;
    qreal expected;
};

TEST(ScrollToRenderBox, TargetFollowsTheFirstMatchingRule)
{
    const ScrollCase cases[] = {
        {"wholly visible box as tall as the viewport is kept", {100, 100, 0, 100}, false, 100},
        {"taller than the viewport aligns its top", {100, 100, 20, 150}, false, 120},
        {"top above the viewport aligns its top", {100, 100, -10, 20}, false, 90},
        {"starting below the viewport aligns its bottom", {0, 100, 150, 20}, false, 70},
        {"lower part below aligns its bottom", {0, 100, 80, 40}, false, 20},
        {"bottom touching the viewport's bottom is bottom-aligned, which keeps it", {30, 100, 60, 40}, false, 30},
        {"wholly visible box is kept", {30, 100, 10, 20}, false, 30},
        {"forced bottom alignment even when visible", {50, 100, 10, 20}, true, -20},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(zeph::scrollTargetFor(c.geometry, c.alignBottom), c.expected) << c.name;
    }
}

TEST(ScrollToRenderBox, AnimatesTheAttachedBarToTheBox)
{
    timing::ScopedTimeScale fast(0.05);
    QScrollArea area;
    area.setFrameShape(QFrame::NoFrame);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    content->setFixedSize(150, 1000);
    auto *box = new QWidget(content);
    box->setGeometry(0, 500, 150, 50);
    area.setWidget(content);
    area.resize(200, 100);
    area.show();
    ASSERT_EQ(area.viewport()->height(), 100);

    dyn_mouse_scroll::ScrollController controller;
    EXPECT_EQ(zeph::scrollToRenderBox(controller, box, false, area.viewport()), nullptr) << "no attached bar";
    controller.attach(area.verticalScrollBar());
    ASSERT_NE(zeph::scrollToRenderBox(controller, box, false, area.viewport()), nullptr);
    ASSERT_TRUE(test_support::waitFor([&] { return area.verticalScrollBar()->value() == 450; }, 2s));

    // Now wholly visible: stays; then scrolled past, it comes back with its top first.
    QPointer<QVariantAnimation> stay = zeph::scrollToRenderBox(controller, box, false, area.viewport());
    ASSERT_TRUE(test_support::waitFor([&] { return stay.isNull() || stay->state() == QAbstractAnimation::Stopped; }, 2s));
    EXPECT_EQ(area.verticalScrollBar()->value(), 450);
    area.verticalScrollBar()->setValue(800);
    zeph::scrollToRenderBox(controller, box, false, area.viewport());
    EXPECT_TRUE(test_support::waitFor([&] { return area.verticalScrollBar()->value() == 500; }, 2s));
}

TEST(SafePop, ClosesOnlyAnOpenRouteTopFirst)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    EXPECT_FALSE(zeph::safePop(&window)) << "nothing to pop";

    ui::DialogRoute *lower = ui::DialogRoute::open(&window);
    ui::DialogRoute *upper = ui::DialogRoute::open(&window);
    QSignalSpy upperClosed(upper, &ui::DialogRoute::closed);
    EXPECT_TRUE(zeph::safePop(&window, 7));
    ASSERT_EQ(upperClosed.size(), 1);
    EXPECT_EQ(upperClosed[0][0].toInt(), 7);
    EXPECT_TRUE(lower->isOpen());
    EXPECT_TRUE(zeph::safePop(upper));
    EXPECT_FALSE(lower->isOpen());
    EXPECT_FALSE(zeph::safePop(&window));
}

class PageFocusWrapperTest : public testing::Test {
protected:
    void SetUp() override { zeph::NavService::instance().resetForTest(); }
    void TearDown() override
    {
        zeph::NavService::instance().resetForTest();
        zeph::ToastService::resetForTest();
    }
};

TEST_F(PageFocusWrapperTest, FocusesOnlyWhenTheRouteEntersItsPrefix)
{
    zeph::NavBloc nav(zeph::SessionContext::application(), nullptr, {.recoverArea = {}, .trackAreaActive = [](const QString &, const QString &) {}, .nowMs = {}});
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *discoveryField = new QLineEdit;
    auto *discovery = new zeph::PageFocusWrapper("/discovery", discoveryField, nav);
    auto *chatField = new QLineEdit;
    auto *chat = new zeph::PageFocusWrapper("/chat", chatField, nav);
    layout->addWidget(discovery);
    layout->addWidget(chat);
    QSignalSpy discoveryRequests(discovery, &zeph::PageFocusWrapper::focusRequested);
    QSignalSpy chatRequests(chat, &zeph::PageFocusWrapper::focusRequested);
    chatField->setFocus(); // where the window would put the focus by itself
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // After the first frame, only the page of the current route takes the focus.
    ASSERT_TRUE(test_support::waitFor([&] { return discoveryRequests.size() == 1 && discovery->hasPageFocus(); }, 2s));
    EXPECT_EQ(chatRequests.size(), 0);

    nav.add(zeph::NavChanged{"/chat"});
    EXPECT_EQ(chatRequests.size(), 1);
    EXPECT_TRUE(chat->hasPageFocus());
    nav.add(zeph::NavChanged{"/chat/friend"});
    EXPECT_EQ(chatRequests.size(), 1) << "moving inside the prefix is not entering it";

    // Entering a page whose content has the focus already asks for nothing.
    discoveryField->setFocus();
    ASSERT_TRUE(discovery->hasPageFocus());
    nav.add(zeph::NavChanged{"/discovery"});
    EXPECT_EQ(discoveryRequests.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), discoveryField);
}

} // namespace
