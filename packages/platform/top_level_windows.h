#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace platform {

/// One top-level window of the desktop session.
struct TopLevelWindow {
    quint64 id = 0;
    QString text;
    qint64 pid = 0;          ///< 0 when the window does not say
    bool visible = false;
    bool hasParent = false;  ///< a dialog or helper window of another window
    /// The owning program's full path; none when its process could not be opened.
    std::optional<QString> executable;
    friend bool operator==(const TopLevelWindow &, const TopLevelWindow &) = default;
};

/// Lists the session's top-level windows, in the window system's order.
class TopLevelWindows {
public:
    virtual ~TopLevelWindows() = default;
    [[nodiscard]] virtual QList<TopLevelWindow> list() = 0;
};

/// X11: the window manager's client list (_NET_CLIENT_LIST), or the root's mapped-or-not
/// children when no window manager runs; titles from _NET_WM_NAME (WM_NAME as fallback),
/// owners from _NET_WM_PID and <proc>/<pid>/exe. Empty without a display.
class X11TopLevelWindows final : public TopLevelWindows {
public:
    /// `display` as for XOpenDisplay ($DISPLAY when empty).
    explicit X11TopLevelWindows(QString procRoot = QStringLiteral("/proc"), QString display = {});
    [[nodiscard]] QList<TopLevelWindow> list() override;

    /// The full path behind <procRoot>/<pid>/exe; none when it cannot be read.
    [[nodiscard]] static std::optional<QString> executableOf(const QString &procRoot, qint64 pid);

private:
    QString m_procRoot;
    QString m_display;
};

} // namespace platform
