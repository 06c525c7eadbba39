#pragma once

#include "timing/signal_within.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <memory>
#include <stdexcept>

namespace zeph {

/// A step that did not finish within its time limit.
class TimeLimitExceeded : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace time_limit_detail {

class Finish final : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void finished();
};

struct Race {
    Finish signal;
    bool done = false;
    std::exception_ptr error;
};

template <class T>
QCoro::Task<> drive(QCoro::Task<T> task, std::shared_ptr<Race> race)
{
    try {
        co_await std::move(task);
    } catch (...) {
        race->error = std::current_exception();
    }
    race->done = true;
    Q_EMIT race->signal.finished();
}

} // namespace time_limit_detail

/// Awaits `task` for at most `limit` (already scaled); throws TimeLimitExceeded when the limit
/// passes first, and what the task threw when it failed in time. A task that misses the limit
/// keeps running on its own and its outcome is dropped.
template <class T>
QCoro::Task<> awaitWithin(QCoro::Task<T> task, std::chrono::milliseconds limit, const char *what)
{
    auto race = std::make_shared<time_limit_detail::Race>();
    time_limit_detail::drive(std::move(task), race);
    if (!race->done) {
        timing::SignalWithin wait(&race->signal, &time_limit_detail::Finish::finished, limit);
        co_await wait;
    }
    if (!race->done) {
        throw TimeLimitExceeded(what);
    }
    if (race->error) {
        std::rethrow_exception(race->error);
    }
}

} // namespace zeph
