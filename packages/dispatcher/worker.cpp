#include "dispatcher/worker.h"

#include <QMetaObject>

namespace dispatcher {

void Worker::post(Job job)
{
    QMetaObject::invokeMethod(
        this, [this, job = std::move(job)]() mutable { enqueue(std::move(job)); }, Qt::QueuedConnection);
}

void Worker::enqueue(Job job)
{
    m_queue.push_back(std::move(job));
    if (!m_running) {
        runNext();
    }
}

void Worker::runNext()
{
    if (m_queue.empty()) {
        m_running = false;
        return;
    }
    m_running = true;
    Job job = std::move(m_queue.front());
    m_queue.pop_front();
    run(std::move(job));
}

// The job is held by value in this frame, so whatever it captured outlives its coroutine.
QCoro::Task<> Worker::run(Job job)
{
    try {
        co_await job();
    } catch (...) {
        // Jobs built by Dispatcher catch everything themselves; a stray one must not stop the queue.
    }
    // Continue from the event loop so a long queue never grows the stack.
    QMetaObject::invokeMethod(this, [this] { runNext(); }, Qt::QueuedConnection);
}

} // namespace dispatcher
