#pragma once

// A shown window with pointer helpers that go through the window, so hit-testing, the overlay's
// pointer mask and enter/leave events work as for a real pointer.

#include "select/context_menu_mixin.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace select_test {

// Counts the presses that reach it.
class PressTarget : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
};

// Opens its menu on a right-click, at the pointer.
class MenuOwner : public QWidget {
public:
    explicit MenuOwner(QWidget *parent) : QWidget(parent), mixin(new select_ui::ContextMenuMixin(this)) {}
    select_ui::ContextMenuMixin *mixin;
    std::function<std::vector<select_ui::ContextMenuAction>()> actions;
    select_ui::ContextMenuOptions options;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        if (event->button() == Qt::RightButton && actions) {
            mixin->showContextMenu(QPointF(mapTo(window(), event->position().toPoint())), actions(), options);
        }
    }
};

struct TestWindow : ::testing::Test {
    QWidget window;

    void showWindow(QSize size = QSize(800, 600))
    {
        window.resize(size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void move(QPoint at)
    {
        QTest::mouseMove(window.windowHandle(), at);
        QCoreApplication::processEvents();
    }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(window.windowHandle(), button, {}, at);
        QCoreApplication::processEvents();
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(window.windowHandle(), button, {}, at);
        QCoreApplication::processEvents();
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        press(at, button);
        release(at, button);
    }
    /// The centre of `widget` in window coordinates.
    [[nodiscard]] QPoint centreOf(const QWidget *widget) const
    {
        return widget->mapTo(&window, widget->rect().center());
    }
};

} // namespace select_test
