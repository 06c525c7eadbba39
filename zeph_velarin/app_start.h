#pragma once

#include <qcoro/qcorotask.h>

#include <QPointer>

namespace zeph {

class RootWindow;

/// The start-up sequence: merges the switches, brings up the process-wide services in their
/// order, opens the persisted-state store, then shows the root window with the theme, the toast
/// host and the state-holder observer installed. A failure in the service block is reported and
/// start-up goes on; a store that cannot be opened is reported and ends start-up (rethrown).
QCoro::Task<> initApp();

/// The root window once `initApp` has shown it, else null.
[[nodiscard]] RootWindow *rootWindow();

} // namespace zeph
