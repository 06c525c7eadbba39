#pragma once

#include "dispatcher/worker.h"

#include <QObject>
#include <QThread>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace dispatcher {

namespace detail {

/// Lives on the caller's thread; the worker pokes it (queued) when a job's outcome is ready.
class Completion final : public QObject {
    Q_OBJECT
public:
    /// Only the first call wakes the caller.
    void finish()
    {
        if (m_done) {
            return;
        }
        m_done = true;
        Q_EMIT finished();
    }
    [[nodiscard]] bool isDone() const { return m_done; }
Q_SIGNALS:
    void finished();

private:
    bool m_done = false;
};

/// Wakes the caller once the worker is done with the job: run, or dropped unrun when the worker
/// stops first (the outcome then stays empty). Held by the job, so it goes when the job goes.
class Wakeup {
public:
    explicit Wakeup(std::shared_ptr<Completion> completion)
        : m_completion(std::move(completion))
    {
    }
    ~Wakeup() { QMetaObject::invokeMethod(m_completion.get(), &Completion::finish, Qt::QueuedConnection); }
    Wakeup(const Wakeup &) = delete;
    Wakeup &operator=(const Wakeup &) = delete;

private:
    std::shared_ptr<Completion> m_completion;
};

template <class T>
struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
};

/// Posts a job to the worker; null when no worker runs.
bool post(Worker::Job job);

/// Runs on the worker: the function's value or failure goes into `outcome`, then the caller is
/// woken through a queued call on its own thread.
template <class T>
QCoro::Task<> runOnWorker(std::function<QCoro::Task<T>()> function, std::shared_ptr<Outcome<T>> outcome,
                          std::shared_ptr<Completion> completion)
{
    try {
        // Two statements: GCC mishandles temporaries of a co_await inside a call's arguments.
        T value = co_await function();
        outcome->value.emplace(std::move(value));
    } catch (...) {
        outcome->error = std::current_exception();
    }
    QMetaObject::invokeMethod(completion.get(), &Completion::finish, Qt::QueuedConnection);
}

} // namespace detail

/// Thrown on the caller's side when a worker job ended with neither a value nor a failure.
class MissingResult : public std::runtime_error {
public:
    MissingResult();
};

/// The front of the single worker thread that carries every REST exchange.
class Dispatcher {
public:
    /// Starts the one worker thread and leaves inline mode; a second call does nothing.
    static QCoro::Task<> init();
    /// True until `init` ran: functions run on the caller's thread.
    [[nodiscard]] static bool isInline();
    /// The worker's thread, or null before `init`.
    [[nodiscard]] static QThread *workerThread();

    /// Runs `function` on the worker (or inline) and gives its value; a failure thrown there is
    /// rethrown here as the same exception object.
    template <class T>
    static QCoro::Task<T> invoke(std::function<QCoro::Task<T>()> function)
    {
        if (isInline()) {
            T value = co_await function();
            co_return value;
        }
        auto outcome = std::make_shared<detail::Outcome<T>>();
        // deleteLater: the last reference may drop on the worker thread.
        std::shared_ptr<detail::Completion> completion(new detail::Completion,
                                                       [](detail::Completion *c) { c->deleteLater(); });
        // Only the job holds the wakeup: a job dropped unrun wakes this caller as it goes.
        const bool posted = detail::post([function = std::move(function), outcome, completion,
                                          wakeup = std::make_shared<detail::Wakeup>(completion)]() {
            return detail::runOnWorker<T>(function, outcome, completion);
        });
        if (!posted) {
            throw MissingResult();
        }
        if (!completion->isDone()) {
            co_await qCoro(completion.get(), &detail::Completion::finished);
        }
        if (outcome->error) {
            std::rethrow_exception(outcome->error);
        }
        if (!outcome->value) {
            throw MissingResult();
        }
        co_return std::move(*outcome->value);
    }

    /// Test-only: stops the worker, waiting at most `stopLimit` for it, and returns to inline mode.
    static void resetForTest(std::chrono::milliseconds stopLimit = std::chrono::seconds(3));
};

} // namespace dispatcher
