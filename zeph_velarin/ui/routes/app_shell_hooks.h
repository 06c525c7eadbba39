#pragma once

#include "data/data/session_context.h"
#include "ui/screens/main_window/main_window_slots.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace zeph {

class MainBlocsProvider;
class RouterSessionSource;

/// The window form a top-level screen applies before it is first drawn.
enum class WindowForm { login, main };

/// The form of a route path's screen: the main window at "/", the small login form elsewhere.
[[nodiscard]] WindowForm windowFormOf(const QString &path);

/// What the shell takes from the window service and the content screens, installed once by the
/// application; the defaults work on the bare root window.
struct AppShellHooks {
    /// Set up the window (login form, centred, frameless, tray and title) before the root runs.
    std::function<QCoro::Task<>()> waitUntilReadyToShow;
    /// End the client at once, without the normal close sequence.
    std::function<void()> forceClose;
    /// Close the application (the login title bar's close button).
    std::function<void()> close;
    /// Apply a screen's window form.
    std::function<void(WindowForm form)> applyForm;
    /// What the signed-in screens read and write through; the main window's frame needs it.
    std::optional<SessionContext> session;
    /// The session holders (created by the root view at start).
    std::function<std::unique_ptr<RouterSessionSource>()> makeSession;
    /// The panels other parts put into the main window's frame; none leaves their places empty.
    std::function<MainWindowSlots()> mainWindowSlots;
    /// The main route's whole content for the area to open first; when set it replaces the
    /// frame built from `mainWindowSlots`.
    std::function<MainBlocsProvider *(const QString &initArea)> mainContent;
    /// The sign-in pages and the on-board pages; none shows the plain themed background.
    std::function<QWidget *()> loginPages;
    std::function<QWidget *()> onboardPages;

    /// The installed hooks with every unset member filled with its default.
    [[nodiscard]] static AppShellHooks &instance();
    static void install(AppShellHooks hooks);
    /// The root window the defaults act on.
    static void setRootWindow(QWidget *window);
    [[nodiscard]] static QWidget *rootWindow();
};

} // namespace zeph
