#pragma once

#include <QObject>
#include <QTimer>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

namespace zeph {

namespace detail {
template <class T>
struct AwaitState {
    // Fires once, on the loop turn after the task ended or the limit passed.
    QTimer notifier;
    bool finished = false;
    bool timedOut = false;
    std::optional<T> value;
    std::exception_ptr error;
};

template <class T>
QCoro::Task<> feedAwaitState(QCoro::Task<T> task, std::shared_ptr<AwaitState<T>> state)
{
    try {
        T value = co_await std::move(task);
        if (!state->finished) {
            state->value = std::move(value);
        }
    } catch (...) {
        if (!state->finished) {
            state->error = std::current_exception();
        }
    }
    if (!state->finished) {
        state->finished = true;
        state->notifier.start(0);
    }
}
} // namespace detail

/// Waits for `task` at most `limit` (already scaled by the caller): its value, or none when
/// the limit passed first. A failure of the task is raised again; a late result is dropped.
template <class T>
QCoro::Task<std::optional<T>> awaitAtMost(QCoro::Task<T> task, std::chrono::milliseconds limit)
{
    auto state = std::make_shared<detail::AwaitState<T>>();
    state->notifier.setSingleShot(true);
    detail::feedAwaitState(std::move(task), state);
    if (!state->finished) {
        QTimer::singleShot(limit, &state->notifier, [state] {
            if (!state->finished) {
                state->finished = true;
                state->timedOut = true;
                state->notifier.start(0);
            }
        });
        co_await qCoro(&state->notifier, &QTimer::timeout);
    }
    if (state->error) {
        std::rethrow_exception(state->error);
    }
    if (state->timedOut) {
        co_return std::nullopt;
    }
    co_return std::move(state->value);
}

} // namespace zeph
