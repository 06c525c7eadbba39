#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace zeph {

/// A repeating timer handed out by a `ProviderClock`; it stops when stopped or destroyed.
class ClockTimer {
public:
    virtual ~ClockTimer() = default;
    virtual void stop() = 0;
};

/// Time and timers of the providers' background work, injectable so tests can run minutes of
/// refresh traffic on a simulated clock. Durations are product durations; the clock scales them.
class ProviderClock {
public:
    virtual ~ProviderClock() = default;
    /// Milliseconds since the epoch.
    [[nodiscard]] virtual qint64 nowMs() const = 0;
    /// Calls `callback` once after `delay`.
    virtual void after(std::chrono::milliseconds delay, std::function<void()> callback) = 0;
    /// Calls `callback` every `period` until the timer is stopped or destroyed.
    [[nodiscard]] virtual std::unique_ptr<ClockTimer> every(std::chrono::milliseconds period,
                                                            std::function<void()> callback) = 0;
};

/// The real clock: wall time and QTimers on the calling thread, durations through timing::scaled.
class QtProviderClock final : public ProviderClock {
public:
    explicit QtProviderClock(QObject *context);
    [[nodiscard]] qint64 nowMs() const override;
    void after(std::chrono::milliseconds delay, std::function<void()> callback) override;
    [[nodiscard]] std::unique_ptr<ClockTimer> every(std::chrono::milliseconds period,
                                                    std::function<void()> callback) override;

private:
    QPointer<QObject> m_context;
};

/// `co_await ClockDelay{clock, 10ms}`: resumes after the delay on `clock`.
struct ClockDelay {
    ProviderClock &clock;
    std::chrono::milliseconds delay;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const
    {
        clock.after(delay, [waiter] { waiter.resume(); });
    }
    void await_resume() const noexcept {}
};

/// One waiter suspends until the gate opens (`co_await gate.wait()`); opening twice does nothing.
/// The awaiter only points at the gate: coroutine promises may copy what they await.
class Gate {
public:
    struct Awaiter {
        Gate *gate;
        [[nodiscard]] bool await_ready() const noexcept { return gate->m_open; }
        void await_suspend(std::coroutine_handle<> waiter) const noexcept { gate->m_waiter = waiter; }
        void await_resume() const noexcept {}
    };

    [[nodiscard]] Awaiter wait() { return Awaiter{this}; }
    void open()
    {
        if (m_open) {
            return;
        }
        m_open = true;
        if (auto waiter = std::exchange(m_waiter, {})) {
            waiter.resume();
        }
    }
    [[nodiscard]] bool isOpen() const { return m_open; }

private:
    bool m_open = false;
    std::coroutine_handle<> m_waiter;
};

/// Broadcast streams deliver after the current step of the event loop, like the signals of
/// every provider: `deliverLater(this, [=] { Q_EMIT changed(value); })`.
template <class Fn>
void deliverLater(QObject *sender, Fn &&fn)
{
    QMetaObject::invokeMethod(sender, std::forward<Fn>(fn), Qt::QueuedConnection);
}

} // namespace zeph
