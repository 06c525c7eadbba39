#include "dispatcher/dispatcher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>

namespace dispatcher {

namespace {

struct Pool {
    QMutex mutex;
    QThread *thread = nullptr;
    Worker *worker = nullptr;
    bool postRoutineInstalled = false;
};

Pool &pool()
{
    static Pool instance;
    return instance;
}

// A job stuck in a blocking call must not hold the application's exit for ever.
constexpr std::chrono::milliseconds kStopLimit{3000};

void stopWorker(std::chrono::milliseconds limit)
{
    QThread *thread = nullptr;
    Worker *worker = nullptr;
    {
        QMutexLocker lock(&pool().mutex);
        thread = pool().thread;
        worker = pool().worker;
        pool().thread = nullptr;
        pool().worker = nullptr;
    }
    if (thread == nullptr) {
        return;
    }
    // The worker ends its own loop once its running exchanges are ended and unwound, so none is
    // left suspended (and leaked) on a thread that no longer turns.
    QMetaObject::invokeMethod(worker, &Worker::stop, Qt::QueuedConnection);
    if (thread->wait(QDeadlineTimer(limit))) {
        delete thread;
        return;
    }
    // Deleting a running thread aborts the process: leave it to the exit instead.
    qWarning("dispatcher: the worker did not stop within %lld ms; leaving it behind", qlonglong(limit.count()));
}

void stopWorkerAtExit()
{
    stopWorker(kStopLimit);
}

} // namespace

MissingResult::MissingResult()
    : std::runtime_error("Dispatcher.invoke 未返回指定类型，且未返回任何异常")
{
}

bool detail::post(Worker::Job job)
{
    QMutexLocker lock(&pool().mutex);
    if (pool().worker == nullptr) {
        return false;
    }
    pool().worker->post(std::move(job));
    return true;
}

QCoro::Task<> Dispatcher::init()
{
    {
        QMutexLocker lock(&pool().mutex);
        if (pool().thread != nullptr) {
            co_return;
        }
        auto *thread = new QThread;
        thread->setObjectName(QStringLiteral("http-worker"));
        auto *worker = new Worker;
        worker->moveToThread(thread);
        QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        pool().thread = thread;
        pool().worker = worker;
        if (!pool().postRoutineInstalled) {
            pool().postRoutineInstalled = true;
            // A running QThread must not outlive the application object.
            qAddPostRoutine(&stopWorkerAtExit);
        }
        thread->start();
    }
    // Jobs posted now already queue on the worker; nothing to wait for beyond the start.
    co_return;
}

bool Dispatcher::isInline()
{
    QMutexLocker lock(&pool().mutex);
    return pool().worker == nullptr;
}

QThread *Dispatcher::workerThread()
{
    QMutexLocker lock(&pool().mutex);
    return pool().thread;
}

void Dispatcher::resetForTest(std::chrono::milliseconds stopLimit)
{
    stopWorker(stopLimit);
}

} // namespace dispatcher
