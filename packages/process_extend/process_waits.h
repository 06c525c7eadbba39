#pragma once

#include <QProcess>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace process_extend {

/// How the start of a process ended.
enum class StartOutcome {
    started,  ///< it runs (or already ran and ended)
    failed,   ///< it could not be started
    timedOut, ///< still starting when the limit passed
    gone,     ///< the process object was deleted while waiting
};

/// Awaits the start of a process whose `start()` was called, for at most `limit`, turning the
/// event loop meanwhile instead of blocking it.
[[nodiscard]] QCoro::Task<StartOutcome> awaitStarted(QProcess *process, std::chrono::milliseconds limit);

/// Awaits the end of a process, for at most `limit` (none: until it ends): true when it is not
/// running any more, false when the time ran out or the process object was deleted.
[[nodiscard]] QCoro::Task<bool> awaitFinished(QProcess *process,
                                              std::optional<std::chrono::milliseconds> limit = std::nullopt);

/// Kills the process and lets it go without waiting: it is deleted once it has ended, and with
/// the application at the latest (its parent then). Takes it from its current parent.
void killAndRelease(QProcess *process);

} // namespace process_extend
