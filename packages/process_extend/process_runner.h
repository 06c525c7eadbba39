#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace process_extend {

/// One finished run of a program.
struct ProcessRun {
    int exitCode = -1; ///< -1 when it crashed or ran past its time limit
    QByteArray standardOutput;
    QByteArray standardError;
    bool timedOut = false;
};

/// How a program is run: never through a shell, always as a path and an argument list.
struct RunOptions {
    QString workingDirectory;
    std::optional<std::chrono::milliseconds> timeLimit; ///< killed when it runs longer
    bool mergeChannels = false;                          ///< standard error into standard output
    std::optional<QProcessEnvironment> environment;      ///< the inherited one when none
};

/// Starts, runs, relaunches and stops other programs.
class ProcessRunner {
public:
    /// Runs the program and waits; its exit code (-1 when it could not start or did not end
    /// normally). A failing run logs its standard error.
    static QCoro::Task<int> runAwait(QString executable, QStringList arguments, QString workingDirectory = {},
                                     std::optional<std::chrono::milliseconds> timeLimit = std::nullopt);
    /// Runs nothing and yields 0 (checks that have nothing to run on this platform).
    static QCoro::Task<int> runAwait();
    /// The whole run; none when the program could not be started.
    static QCoro::Task<std::optional<ProcessRun>> run(QString executable, QStringList arguments, RunOptions options);

    /// Starts the program detached, so it outlives this one; throws std::runtime_error when it
    /// could not be started.
    static void startDetached(const QString &executable, const QStringList &arguments,
                              const std::optional<QProcessEnvironment> &environment = std::nullopt);
    /// Starts this executable again, without arguments, telling it not to give way to the
    /// instance that is closing. Failures are not reported.
    static void restart();
    /// The environment `restart` gives the new instance.
    [[nodiscard]] static QProcessEnvironment restartEnvironment();
    /// `restart` for a given executable.
    static bool relaunch(const QString &executable);

    /// Whether the music bot runs among this user's processes.
    [[nodiscard]] static bool isProcessRunning(const QString &procRoot = QStringLiteral("/proc"));
    /// Kills one of this user's processes; others (and nonsense ids) are left alone.
    static bool taskKill(qint64 pid, const QString &procRoot = QStringLiteral("/proc"));

    /// Where failures that the error service should see go (nowhere until set).
    static void setFailureReporter(std::function<void(const QString &what, const QString &error)> reporter);
    static void reportFailure(const QString &what, const QString &error);
};

} // namespace process_extend
