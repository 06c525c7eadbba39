#include "uikit/title_bar/window_operations.h"

#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

WindowOperations *&installed()
{
    static WindowOperations *service = nullptr;
    return service;
}

} // namespace

void WindowOperations::minimize(QWidget *window)
{
    window->showMinimized();
}

void WindowOperations::maximizeOrRestore(QWidget *window)
{
    if (isMaximized(window)) {
        unmaximize(window);
    } else {
        maximize(window);
    }
}

void WindowOperations::close(QWidget *window)
{
    window->close();
}

void WindowOperations::minimizeOrExit(QWidget *window)
{
    window->close();
}

bool WindowOperations::startDragging(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    return handle && handle->startSystemMove();
}

bool WindowOperations::isMaximized(QWidget *window) const
{
    return window->isMaximized();
}

void WindowOperations::maximize(QWidget *window)
{
    window->showMaximized();
}

void WindowOperations::unmaximize(QWidget *window)
{
    window->showNormal();
}

WindowOperations &WindowOperations::instance()
{
    static WindowOperations plain;
    return installed() ? *installed() : plain;
}

void WindowOperations::install(WindowOperations *service)
{
    installed() = service;
}

} // namespace ui
