#pragma once

#include <QObject>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>

namespace zeph {

/// Announces that a started task has finished, so that a waiter can give up after a time-out
/// while the task runs on.
class CompletionSignal final : public QObject {
    Q_OBJECT

public:
    bool done = false;
    std::exception_ptr error;

Q_SIGNALS:
    void finished();
};

/// Waits for `task` at most `limit`: true when it finished in time (its failure is rethrown),
/// false when the time ran out first; the task then runs on and its outcome is dropped.
QCoro::Task<bool> awaitAtMost(QCoro::Task<> task, std::chrono::milliseconds limit);

} // namespace zeph
