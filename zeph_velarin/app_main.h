#pragma once

#include <QStringList>

namespace zeph {

/// Starts the application inside an existing QApplication: brings up its services and shows
/// the root window. Returns 0 on success, else an exit code.
int appMain(const QStringList &arguments);

} // namespace zeph
