#include "logic/app_window/toolkit_window_bridge.h"

#include "logic/app_window/app_window_service.h"
#include "logic/app_window/qt_window_manager.h"

#include <QWidget>

namespace zeph {

bool ToolkitWindowBridge::isManaged(QWidget *window)
{
    auto *manager = qobject_cast<QtWindowManager *>(zeph::AppWindowService::instance().windowManager());
    return manager && window && manager->window() == window->window();
}

void ToolkitWindowBridge::minimize(QWidget *window)
{
    if (!isManaged(window)) {
        ui::WindowOperations::minimize(window);
        return;
    }
    zeph::AppWindowService::instance().minimize();
}

void ToolkitWindowBridge::maximizeOrRestore(QWidget *window)
{
    if (!isManaged(window)) {
        ui::WindowOperations::maximizeOrRestore(window);
        return;
    }
    zeph::AppWindowService::instance().maximizeOrRestore();
}

void ToolkitWindowBridge::close(QWidget *window)
{
    if (!isManaged(window)) {
        ui::WindowOperations::close(window);
        return;
    }
    auto closing = zeph::AppWindowService::instance().close(); // started, not awaited
}

void ToolkitWindowBridge::minimizeOrExit(QWidget *window)
{
    if (!isManaged(window)) {
        ui::WindowOperations::minimizeOrExit(window);
        return;
    }
    auto request = zeph::AppWindowService::instance().minimizeOrExit(); // started, not awaited
}

bool ToolkitWindowBridge::startDragging(QWidget *window)
{
    if (!isManaged(window)) {
        return ui::WindowOperations::startDragging(window);
    }
    return zeph::AppWindowService::instance().startDragging();
}

bool ToolkitWindowBridge::isMaximized(QWidget *window) const
{
    if (!isManaged(window)) {
        return ui::WindowOperations::isMaximized(window);
    }
    return zeph::AppWindowService::instance().isMaximized();
}

void ToolkitWindowBridge::maximize(QWidget *window)
{
    if (!isManaged(window)) {
        ui::WindowOperations::maximize(window);
        return;
    }
    zeph::AppWindowService::instance().windowManager()->maximize();
}

void ToolkitWindowBridge::unmaximize(QWidget *window)
{
    if (!isManaged(window)) {
        ui::WindowOperations::unmaximize(window);
        return;
    }
    zeph::AppWindowService::instance().windowManager()->unmaximize();
}

void ToolkitWindowBridge::installOnce()
{
    static ToolkitWindowBridge bridge;
    ui::WindowOperations::install(&bridge);
}

} // namespace zeph
