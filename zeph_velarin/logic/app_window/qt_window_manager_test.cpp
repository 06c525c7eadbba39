#include "logic/app_window/qt_window_manager.h"

#include "support/async_test.h"
#include "timing/durations.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

using namespace zeph;

namespace {

QList<WindowEvent> eventsOf(const QSignalSpy &spy)
{
    QList<WindowEvent> events;
    for (const auto &arguments : spy) {
        events << arguments.at(0).value<WindowEvent>();
    }
    return events;
}

} // namespace

TEST(QtWindowManagerTest, ACloseRequestBecomesAnEventWhilePreventCloseIsOn)
{
    QWidget window;
    QtWindowManager manager(&window);
    QSignalSpy spy(&manager, &WindowManager::windowEvent);
    window.show();

    manager.setPreventClose(true);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(eventsOf(spy).contains(WindowEvent::close));

    manager.close(); // the service's own close is never turned into an event
    EXPECT_FALSE(window.isVisible());
}

TEST(QtWindowManagerTest, AHideFollowedByAShowInTheSameTurnNeverTakesTheWindowDown)
{
    QWidget window;
    QtWindowManager manager(&window);
    window.show();
    QCoreApplication::processEvents();
    int hides = 0;
    struct CountHides final : QObject {
        int &hides;
        explicit CountHides(int &hides) : hides(hides) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            hides += event->type() == QEvent::Hide;
            return false;
        }
    } counter(hides);
    window.installEventFilter(&counter);

    // A form: hidden, changed, shown again; the window stays up and takes the change.
    manager.hide();
    manager.setSize(QSizeF(500, 300), false);
    manager.show();
    test_support::processEventsFor(std::chrono::milliseconds(20));
    EXPECT_EQ(hides, 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(500, 300));

    // A hide on its own takes it down once the event loop runs.
    manager.hide();
    ASSERT_TRUE(test_support::waitFor([&] { return !window.isVisible(); }));
    EXPECT_EQ(hides, 1);
}

TEST(QtWindowManagerTest, SizeLimitsAndResizableFollowTheRequests)
{
    QWidget window;
    QtWindowManager manager(&window);
    manager.setResizable(false);
    manager.setMinimumSize(QSizeF(0, 0));
    manager.setSize(QSizeF(630, 380), true);
    EXPECT_EQ(window.minimumSize(), QSize(630, 380));
    EXPECT_EQ(window.maximumSize(), QSize(630, 380));

    manager.setMinimumSize(QSizeF(972, 565));
    manager.setMaximumSize(QSizeF(99999, 99999));
    manager.setSize(QSizeF(1080, 720), false);
    manager.setResizable(true);
    EXPECT_EQ(window.size(), QSize(1080, 720));
    EXPECT_EQ(window.minimumSize(), QSize(972, 565));
    EXPECT_EQ(window.maximumSize(), QSize(99999, 99999));
    EXPECT_TRUE(manager.isResizable());

    manager.setMinimumSize(QSizeF(320, 130));
    manager.setMaximumSize(QSizeF(320, 130));
    manager.setResizable(false);
    manager.setBounds(QRectF(10, 20, 320, 130), false);
    EXPECT_EQ(manager.bounds().size(), QSizeF(320, 130));
}

TEST(QtWindowManagerTest, ResizesAndMovesSettleIntoOneResizedAndOneMovedEvent)
{
    timing::ScopedTimeScale fast(0.1);
    QWidget window;
    window.resize(400, 300);
    window.show();
    QtWindowManager manager(&window);
    QSignalSpy spy(&manager, &WindowManager::windowEvent);
    for (int step = 1; step <= 3; ++step) {
        window.resize(400 + step * 10, 300);
        window.move(step * 10, 0);
    }
    ASSERT_TRUE(test_support::waitFor([&] {
        return eventsOf(spy).count(WindowEvent::resized) == 1 && eventsOf(spy).count(WindowEvent::moved) == 1;
    }));
    test_support::processEventsFor(std::chrono::milliseconds(100));
    EXPECT_EQ(eventsOf(spy).count(WindowEvent::resized), 1);
    EXPECT_GE(eventsOf(spy).count(WindowEvent::resize), 3);
}

TEST(QtWindowManagerTest, WindowStateChangesBecomeEvents)
{
    QWidget window;
    window.show();
    QtWindowManager manager(&window);
    QSignalSpy spy(&manager, &WindowManager::windowEvent);
    manager.maximize();
    QCoreApplication::processEvents();
    manager.unmaximize();
    QCoreApplication::processEvents();
    manager.setMaximizable(false);
    manager.maximize();
    QCoreApplication::processEvents();
    const auto events = eventsOf(spy);
    EXPECT_EQ(events.count(WindowEvent::maximize), 1);
    EXPECT_EQ(events.count(WindowEvent::unmaximize), 1);
    EXPECT_FALSE(manager.isMaximized()) << "a window that may not maximise stays as it is";

    manager.setAlwaysOnTop(true);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible()) << "changing a flag keeps the window shown";
}
