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

    ~Worker() override;

    /// Thread-safe: queues the job on the worker's thread.
    void post(Job job);
    /// The worker whose jobs run on the calling thread, or null on any other thread.
    [[nodiscard]] static Worker *current();

    [[nodiscard]] int pendingForTest() const { return static_cast<int>(m_queue.size()); }

    /// On the worker's thread: runs no further job, emits `stopping` so whatever the jobs wait on
    /// can end them, lets the loop turn once more for what that queued (their resumptions,
    /// deferred deletes), then ends the thread's loop. Jobs not yet started are dropped.
    void stop();

Q_SIGNALS:
    void stopping();

private:
    void enqueue(Job job);
    void runNext();
    QCoro::Task<> run(Job job);

    std::deque<Job> m_queue;
    bool m_running = false;
    bool m_stopping = false;
};

} // namespace dispatcher
