#pragma once

#include "data/data/session_context.h"
#include "logging/logger.h"
#include "logic/app_window/window_manager.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace zeph {

/// The form the window is in.
enum class WindowType { init, login, main, floating };

/// "_WindowType.main", ...
[[nodiscard]] QString windowTypeText(WindowType type);

/// Owns every change of the application's one window: preparation at start, the login, main
/// and floating forms, the main size remembered per user, minimise-or-exit, the ordered close
/// with its watchdog, restart, raising and full screen. Other code changes the window only
/// through here. UI thread only.
class AppWindowService final : public QObject {
    Q_OBJECT

public:
    /// Steps whose owners live elsewhere. Empty members are skipped, except `endApplication`
    /// and `endProcessNow`, which have working defaults.
    struct Hooks {
        /// Asks every visible titled window of this process (open file dialogs) to close.
        std::function<void()> closeFilePicker;
        /// Ends every web-view runner.
        std::function<QCoro::Task<>()> killWebViews;
        /// Closes the real-time voice engine.
        std::function<QCoro::Task<>()> closeRtc;
        /// Starts a new instance of this program, detached, skipping the single-instance check.
        std::function<void()> startNewInstance;
        /// Ends the application normally; default: write pending store documents and leave the
        /// event loop with 0.
        std::function<void()> endApplication;
        /// Ends the process at once (the watchdog); default: write pending store documents, then
        /// leave with 0 without running destructors.
        std::function<void()> endProcessNow;
    };

    static constexpr QSizeF kLoginSize{630, 380};
    static constexpr QSizeF kMainMinimumSize{972, 565};
    static constexpr QSizeF kMainMaximumSize{99999, 99999};
    static constexpr QSizeF kDefaultMainSize{1080, 720};
    static constexpr QSizeF kFloatingSize{320, 130};

    [[nodiscard]] static AppWindowService &instance();

    /// The window every operation changes (not owned); without one they do nothing.
    void setWindowManager(WindowManager *manager);
    [[nodiscard]] WindowManager *windowManager() const { return m_manager; }
    void setHooks(Hooks hooks);
    [[nodiscard]] Hooks &hooks() { return m_hooks; }
    /// The session the close signs out (the identity, its voice channel, the repository); without
    /// one the close signs nobody out.
    void setSession(SessionContext session) { m_session = session; }

    QCoro::Task<> appWaitUntilReadyToShow();
    QCoro::Task<> setSizeToLoginWindowSize();
    void setSizeToMainWindowSize(bool animate = true);
    QCoro::Task<> setSizeToFloatingVoiceWindow();

    void loadUserSetting();
    void memorizeSize();
    void memorizePosition();

    /// The window's close request: to the tray when `minimizeWhenExit` and a tray is shown, else `close`.
    QCoro::Task<> minimizeOrExit();
    /// The ordered close; always ends the process. A call during a running close waits for it;
    /// a call after it finished (the process is ending) does nothing.
    QCoro::Task<> close();
    /// Removes the tray icon and ends the application without signing out.
    void forceClose();
    void restart();
    QCoro::Task<> bringWindowToTop();

    void whenMaxRestore();
    void maximizeOrRestore();
    void minimize();
    void restore();
    void focus();
    [[nodiscard]] bool isMinimized() const;
    [[nodiscard]] bool isMaximized() const;
    [[nodiscard]] QRectF getBounds() const;
    void setBounds(QRectF bounds);
    [[nodiscard]] QSizeF getWindowSize() const;
    void setWindowSize(QSizeF size);
    void setMaximizable(bool maximizable);
    void setSkipTaskbar(bool skip);
    void setAlwaysOnTop(bool onTop);
    void setFullScreen(bool on);
    /// False when the window system cannot move the window itself.
    bool startDragging();
    /// Accepted for callers that report metric changes; the forms decide the size.
    void updateMainWindowSize() {}

    [[nodiscard]] bool minimizeWhenExit() const { return m_minimizeWhenExit; }
    void setMinimizeWhenExit(bool minimize) { m_minimizeWhenExit = minimize; }
    [[nodiscard]] WindowType windowType() const { return m_type; }
    [[nodiscard]] QSizeF mainWindowSize() const { return m_mainWindowSize; }
    [[nodiscard]] QPointF rememberedPosition() const { return m_position; }
    [[nodiscard]] std::optional<QSizeF> dragRestoreSize() const { return m_dragRestoreSize; }
    [[nodiscard]] bool isClosing() const { return m_closeRun != nullptr; }

    /// Test-only: no window, no session, default hooks and fields, no close running, watchdog stopped.
    void resetForTest();

    /// Whether the window holds the focus, as its manager last reported (true until it reports).
    [[nodiscard]] bool isFocused() const { return m_focused; }

Q_SIGNALS:
    /// The window gained (true) or lost the focus; only on a change.
    void focusChanged(bool focused);
    /// The window's size changed (every step of a drag).
    void resized();

private:
    struct CloseRun;

    AppWindowService();
    void log(const QString &text) const;
    void showWindow();
    void hideWindow();
    void alignToCenter();
    void setCurrentSize(QSizeF size, bool animate = true);
    void setMinimumSize(QSizeF size);
    void setMaximumSize(QSizeF size);
    void memorizeAppState();
    void destroy();
    QCoro::Task<> driveClose(std::shared_ptr<CloseRun> run);
    QCoro::Task<> closeSequence();
    QCoro::Task<> signOut();
    void guarded(const QString &step, const std::function<void()> &run);

    logging::Logger m_logger;
    QPointer<WindowManager> m_manager;
    QMetaObject::Connection m_managerEvents;
    bool m_focused = true;
    Hooks m_hooks;
    std::optional<SessionContext> m_session;
    WindowType m_type = WindowType::init;
    bool m_minimizeWhenExit = true;
    std::optional<QSizeF> m_dragRestoreSize;
    std::shared_ptr<CloseRun> m_closeRun;
    bool m_closed = false;
    QSizeF m_mainWindowSize = kDefaultMainSize;
    QPointF m_position;
    QString m_loadedUserKey;
    QTimer *m_watchdog = nullptr;
};

} // namespace zeph
