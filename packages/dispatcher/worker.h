#pragma once

#include <QObject>

#include <qcoro/qcorotask.h>

#include <deque>
#include <functional>

namespace dispatcher {

/// Lives on the worker thread; runs posted jobs strictly one after another.
class Worker final : public QObject {
    Q_OBJECT

public:
    using Job = std::function<QCoro::Task<>()>;

    /// Thread-safe: queues the job on the worker's thread.
    void post(Job job);

    [[nodiscard]] int pendingForTest() const { return static_cast<int>(m_queue.size()); }

private:
    void enqueue(Job job);
    void runNext();
    QCoro::Task<> run(Job job);

    std::deque<Job> m_queue;
    bool m_running = false;
};

} // namespace dispatcher
