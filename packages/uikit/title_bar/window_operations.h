#pragma once

#include <QPoint>

class QWidget;

namespace ui {

/// The window operations of the application's own title bar. The application installs its
/// service (which knows whether closing minimizes to the tray); without one the plain window
/// operations below are used.
class WindowOperations {
public:
    virtual ~WindowOperations() = default;
    virtual void minimize(QWidget *window);
    /// Restores a maximized window, maximizes any other.
    virtual void maximizeOrRestore(QWidget *window);
    virtual void close(QWidget *window);
    /// Minimizes or exits as the application's setting says; plainly closes by default.
    virtual void minimizeOrExit(QWidget *window);
    /// Hands a drag to the window system; false when it cannot, and the caller moves the window.
    virtual bool startDragging(QWidget *window);
    [[nodiscard]] virtual bool isMaximized(QWidget *window) const;
    virtual void maximize(QWidget *window);
    virtual void unmaximize(QWidget *window);

    /// The installed service (not owned), or the plain one.
    [[nodiscard]] static WindowOperations &instance();
    static void install(WindowOperations *service);
};

} // namespace ui
