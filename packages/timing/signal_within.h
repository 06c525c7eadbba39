#pragma once

#include "timing/process_stop.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

namespace timing {

/// Awaits `signal` of `sender` for at most `limit`: true when it came, false when the time ran
/// out, the sender was deleted or the process stopped (`ProcessStop`). Unlike the coroutine
/// library's wait with a time limit, a signal queued just as the limit passes never resumes a
/// wait that has already ended. Resumes from the event loop, never inside the emission; only
/// the stop resumes this thread's waits inside `ProcessStop::stop()`. Await it as a named local:
/// `SignalWithin wait(sender, &Sender::done, limit); const bool came = co_await wait;`
/// A loop that waits again until a deadline also ends on `ProcessStop::stopped()`.
template <class Sender, class Signal>
class SignalWithin {
public:
    SignalWithin(Sender *sender, Signal signal, std::chrono::milliseconds limit)
        : m_sender(sender)
        , m_signal(signal)
        , m_limit(limit)
    {
    }
    /// Without a limit: until the signal comes or the sender is deleted.
    SignalWithin(Sender *sender, Signal signal)
        : m_sender(sender)
        , m_signal(signal)
    {
    }

    [[nodiscard]] bool await_ready() const noexcept { return m_sender.isNull() || ProcessStop::stopped(); }
    bool await_suspend(std::coroutine_handle<> waiting)
    {
        m_state->waiting = waiting;
        m_state->context = std::make_unique<QObject>();
        QObject *context = m_state->context.get();
        const auto finish = [weak = std::weak_ptr<State>(m_state)](bool came) {
            const std::shared_ptr<State> state = weak.lock();
            // Only the first of the signal, the deletion and the time-out resumes.
            if (const std::coroutine_handle<> handle = state ? std::exchange(state->waiting, {}) : nullptr) {
                state->came = came;
                handle.resume();
            }
        };
        QObject::connect(m_sender.data(), m_signal, context, [finish] { finish(true); }, Qt::QueuedConnection);
        QObject::connect(m_sender.data(), &QObject::destroyed, context, [finish] { finish(false); }, Qt::QueuedConnection);
        if (m_limit) {
            QTimer::singleShot(*m_limit, context, [finish] { finish(false); });
        }
        // No event loop turns after the stop, so it resumes this thread's waits at once.
        QObject::connect(&ProcessStop::instance(), &ProcessStop::stopping, context, [finish] { finish(false); });
        if (ProcessStop::stopped()) {
            m_state->waiting = {}; // the stop came while connecting: do not suspend at all
            return false;
        }
        return true;
    }
    [[nodiscard]] bool await_resume() const noexcept { return m_state->came; }

private:
    struct State {
        State() = default;
        State(const State &) = delete;
        State &operator=(const State &) = delete;
        ~State()
        {
            if (context) {
                context.release()->deleteLater(); // it may be delivering the resumption right now
            }
        }
        std::coroutine_handle<> waiting;
        bool came = false;
        std::unique_ptr<QObject> context;
    };

    QPointer<Sender> m_sender;
    Signal m_signal;
    std::optional<std::chrono::milliseconds> m_limit;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

/// A pause for coroutines that no object owns (process-wide providers): awaits `duration`
/// unless the process stops first (or `owner`, when given, is deleted first). True when the
/// whole time passed: `Pause pause(timing::scaled(delay)); if (!co_await pause) co_return;`
class Pause {
public:
    explicit Pause(std::chrono::milliseconds duration, QObject *owner = nullptr)
        : m_wait(owner != nullptr ? owner : &ProcessStop::instance(), &QObject::destroyed, duration)
    {
    }

    [[nodiscard]] bool await_ready() const noexcept { return m_wait.await_ready(); }
    bool await_suspend(std::coroutine_handle<> waiting) { return m_wait.await_suspend(waiting); }
    // The owner's deletion is the awaited signal; the stop and the time-out both answer false.
    [[nodiscard]] bool await_resume() const noexcept { return !m_wait.await_resume() && !ProcessStop::stopped(); }

private:
    SignalWithin<QObject, void (QObject::*)(QObject *)> m_wait;
};

} // namespace timing
