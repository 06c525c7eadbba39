#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace test_support {

using namespace std::chrono_literals;

/// Thrown when an awaited coroutine or a condition misses its deadline.
class DeadlineExceeded : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// `deadline` stretched for slow builds: by the build's slowdown (four in sanitizer builds, the
/// factor ctest's time-outs get too), or by WENDRO_TEST_DEADLINE_SCALE when set. Deadlines bound waits on conditions, so a longer one
/// never turns a wrong result into a pass; it only keeps a loaded sanitizer run from failing slow.
[[nodiscard]] std::chrono::milliseconds stretchedDeadline(std::chrono::milliseconds deadline);

/// The least time, in milliseconds, that waits adding up to `total` take on Qt's default timers:
/// a coarse timer (20 ms to 20 s) may fire up to 5 % early, so a test of "waited at least" allows that.
[[nodiscard]] constexpr qint64 coarseTimerFloor(std::chrono::milliseconds total)
{
    return total.count() * 95 / 100;
}

/// Runs the event loop until `condition` holds; false when `deadline` (stretched) passed first.
[[nodiscard]] bool waitFor(const std::function<bool()> &condition, std::chrono::milliseconds deadline = 5s);

/// Runs the event loop for `duration`. Only for tests where time passing is the thing tested:
/// to show that nothing more arrived, send a sentinel through the same channel and wait for it.
void processEventsFor(std::chrono::milliseconds duration);

/// Posts a sentinel to this thread's event queue and runs the loop until it arrives: everything
/// queued before it (queued signals, posted calls, resumed coroutines) has run. False on time-out.
[[nodiscard]] bool flushPosted(std::chrono::milliseconds deadline = 5s);

namespace detail {
template <class T>
struct TaskOutcome {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr error;
    bool finished = false;
    QEventLoop *loop = nullptr;
};

// Parameters by value: the frame owns everything it touches, so a task that outlives a
// missed deadline never resumes into a dead stack frame.
template <class T>
QCoro::Task<> driveTask(QCoro::Task<T> task, std::shared_ptr<TaskOutcome<T>> outcome)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            outcome->value = true;
        } else {
            outcome->value = co_await std::move(task);
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->finished = true;
    if (outcome->loop != nullptr) {
        outcome->loop->quit();
    }
}
} // namespace detail

/// Runs `task` to completion inside the event loop and returns its value; rethrows what the
/// task threw; throws DeadlineExceeded when it does not finish within `deadline`.
template <class T>
T runTask(QCoro::Task<T> task, std::chrono::milliseconds deadline = 5s)
{
    auto outcome = std::make_shared<detail::TaskOutcome<T>>();
    detail::driveTask(std::move(task), outcome);
    if (!outcome->finished) {
        QEventLoop loop;
        outcome->loop = &loop;
        QTimer::singleShot(stretchedDeadline(deadline), &loop, &QEventLoop::quit);
        loop.exec();
        outcome->loop = nullptr;
    }
    if (!outcome->finished) {
        throw DeadlineExceeded("coroutine did not finish before the deadline");
    }
    if (outcome->error) {
        std::rethrow_exception(outcome->error);
    }
    if constexpr (!std::is_void_v<T>) {
        return std::move(*outcome->value);
    }
}

} // namespace test_support
