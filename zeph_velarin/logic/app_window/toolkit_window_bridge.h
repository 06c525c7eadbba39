#pragma once

#include "uikit/title_bar/window_operations.h"

namespace zeph {

/// Lets the toolkit's title bars and drag areas use the application's window service for the
/// managed window; any other window keeps the toolkit's plain behaviour.
class ToolkitWindowBridge final : public ui::WindowOperations {
public:
    void minimize(QWidget *window) override;
    void maximizeOrRestore(QWidget *window) override;
    void close(QWidget *window) override;
    void minimizeOrExit(QWidget *window) override;
    bool startDragging(QWidget *window) override;
    [[nodiscard]] bool isMaximized(QWidget *window) const override;
    void maximize(QWidget *window) override;
    void unmaximize(QWidget *window) override;

    /// Installs one bridge behind `ui::WindowOperations` for the rest of the run.
    static void installOnce();

private:
    [[nodiscard]] static bool isManaged(QWidget *window);
};

} // namespace zeph
