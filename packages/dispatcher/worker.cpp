#include "dispatcher/worker.h"

#include <QMetaObject>
#include <QThread>

namespace dispatcher {

namespace {

thread_local Worker *t_current = nullptr;

} // namespace

Worker::~Worker()
{
    if (t_current == this) {
        t_current = nullptr;
    }
}

Worker *Worker::current()
{
    return t_current;
}

void Worker::post(Job job)
{
    QMetaObject::invokeMethod(
        this, [this, job = std::move(job)]() mutable { enqueue(std::move(job)); }, Qt::QueuedConnection);
}

void Worker::enqueue(Job job)
{
    t_current = this; // the worker never changes threads once it runs jobs
    m_queue.push_back(std::move(job));
    if (!m_running) {
        runNext();
    }
}

void Worker::stop()
{
    m_stopping = true;
    Q_EMIT stopping();
    // Queued behind the resumptions the ends above caused, so those still run on this loop.
    QMetaObject::invokeMethod(this, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
}

void Worker::runNext()
{
    if (m_stopping) {
        m_queue.clear(); // their callers are woken with no outcome
        m_running = false;
        return;
    }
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
