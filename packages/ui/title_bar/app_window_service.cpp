#include "ui/title_bar/app_window_service.h"

#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

AppWindowService *&installed()
{
    static AppWindowService *service = nullptr;
    return service;
}

} // namespace

void AppWindowService::minimize(QWidget *window)
{
    window->showMinimized();
}

void AppWindowService::maximizeOrRestore(QWidget *window)
{
    if (isMaximized(window)) {
        unmaximize(window);
    } else {
        maximize(window);
    }
}

void AppWindowService::close(QWidget *window)
{
    window->close();
}

void AppWindowService::minimizeOrExit(QWidget *window)
{
    window->close();
}

bool AppWindowService::startDragging(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    return handle && handle->startSystemMove();
}

bool AppWindowService::isMaximized(QWidget *window) const
{
    return window->isMaximized();
}

void AppWindowService::maximize(QWidget *window)
{
    window->showMaximized();
}

void AppWindowService::unmaximize(QWidget *window)
{
    window->showNormal();
}

AppWindowService &AppWindowService::instance()
{
    static AppWindowService plain;
    return installed() ? *installed() : plain;
}

void AppWindowService::install(AppWindowService *service)
{
    installed() = service;
}

} // namespace ui
