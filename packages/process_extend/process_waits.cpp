#include "process_extend/process_waits.h"

#include "timing/signal_within.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>

namespace process_extend {

QCoro::Task<StartOutcome> awaitStarted(QProcess *process, std::chrono::milliseconds limit)
{
    QPointer<QProcess> watched = process;
    const QDeadlineTimer deadline(limit);
    while (watched && watched->state() == QProcess::Starting) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline.remainingTimeAsDuration());
        if (left <= std::chrono::milliseconds::zero() || timing::ProcessStop::stopped()) {
            co_return StartOutcome::timedOut;
        }
        timing::SignalWithin changed(watched.data(), &QProcess::stateChanged, left);
        co_await changed;
    }
    if (!watched) {
        co_return StartOutcome::gone;
    }
    // A program that started and ended at once is not a failed start.
    if (watched->state() == QProcess::NotRunning && watched->error() == QProcess::FailedToStart) {
        co_return StartOutcome::failed;
    }
    co_return StartOutcome::started;
}

QCoro::Task<bool> awaitFinished(QProcess *process, std::optional<std::chrono::milliseconds> limit)
{
    QPointer<QProcess> watched = process;
    if (!watched || watched->state() == QProcess::NotRunning) {
        co_return watched != nullptr;
    }
    if (limit) {
        timing::SignalWithin finished(watched.data(), &QProcess::finished, *limit);
        const bool came = co_await finished;
        co_return came && watched;
    }
    timing::SignalWithin finished(watched.data(), &QProcess::finished);
    const bool came = co_await finished;
    co_return came && watched;
}

void killAndRelease(QProcess *process)
{
    if (process == nullptr) {
        return;
    }
    QCoreApplication *application = QCoreApplication::instance();
    // Whatever is left goes with the application; its destructor then only reaps a killed child.
    process->setParent(application != nullptr && application->thread() == process->thread() ? application : nullptr);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    // Ended or never started: either way it is done with.
    QObject::connect(process, &QProcess::stateChanged, process, [process](QProcess::ProcessState state) {
        if (state == QProcess::NotRunning) {
            process->deleteLater();
        }
    });
    process->kill();
}

} // namespace process_extend
