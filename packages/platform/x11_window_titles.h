#pragma once

#include <QHash>
#include <QString>

namespace platform {

/// The titles of the top-level windows of the X11 session by process id (_NET_CLIENT_LIST,
/// _NET_WM_PID, _NET_WM_NAME); empty without a display. A process with several windows keeps
/// its first titled one.
[[nodiscard]] QHash<qint64, QString> x11WindowTitlesByPid();

} // namespace platform
