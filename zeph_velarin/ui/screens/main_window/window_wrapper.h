#pragma once

#include "logging/logger.h"
#include "logic/app_window/window_manager.h"

#include <QDateTime>
#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

namespace zeph {

class MainWindowNav;

struct WindowState {
    bool isMaximized = false;
    bool isDocked = false;
    bool fullScreen = false;
    /// The display that shows the window, physical pixels.
    qreal width = 0;
    qreal height = 0;
    friend bool operator==(const WindowState &, const WindowState &) = default;
};

/// The signed-in window's frame: the child with rounded corners (square while maximised or full
/// screen), a 4-pixel resize border, and the answers to the window system's events (remember the
/// geometry, close through minimise-or-exit, come back to the taskbar, the text-input fix after
/// a long absence). Prevent-close is on while it exists.
class WindowWrapper final : public QWidget {
    Q_OBJECT

public:
    /// What the text-input fix needs from outside; empty members use the defaults (the wall
    /// clock, the file service's last dialog close, a logged no-op for the runner).
    struct InputFix {
        std::function<QDateTime()> clock;
        std::function<QDateTime()> lastDialogClose;
        /// Starts the web-view runner with "--overlay".
        std::function<void()> startOverlayRunner;
    };

    static constexpr int kRadius = 8;
    static constexpr int kResizeBorder = 4;

    WindowWrapper(QWidget *child, MainWindowNav *nav, InputFix inputFix = {}, QWidget *parent = nullptr);
    ~WindowWrapper() override;

    [[nodiscard]] const WindowState &windowState() const { return m_state; }
    /// 8, or 0 while maximised, full screen or docked.
    [[nodiscard]] int cornerRadius() const;
    [[nodiscard]] bool isBlurred() const { return m_blurred; }
    [[nodiscard]] bool isFixRunning() const { return m_fixRunning; }

Q_SIGNALS:
    void windowStateChanged(const zeph::WindowState &state);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void onWindowEvent(WindowEvent event);
    void setState(const WindowState &state);
    void onFocus();
    QCoro::Task<> runInputFix();
    QCoro::Task<> start();
    void applyCorners();
    void placeEdges();
    [[nodiscard]] QDateTime now() const;

    QPointer<WindowManager> m_manager;
    QPointer<MainWindowNav> m_nav;
    InputFix m_fix;
    QWidget *m_child;
    QList<QWidget *> m_edges;
    WindowState m_state;
    bool m_blurred = false;
    bool m_fixRunning = false;
    QDateTime m_lastFocus;
    logging::Logger m_logger;
};

} // namespace zeph
