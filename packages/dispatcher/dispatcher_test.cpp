#include "dispatcher/dispatcher.h"

#include "support/async_test.h"
#include "timing/signal_within.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using dispatcher::Dispatcher;

struct DispatcherTest : ::testing::Test {
    void TearDown() override { Dispatcher::resetForTest(); }
};

QCoro::Task<QThread *> currentThread() { co_return QThread::currentThread(); }
QCoro::Task<int> failWithFormatError() { throw std::invalid_argument("bad format"); co_return 0; }

TEST_F(DispatcherTest, runsInlineUntilInitAndOnTheWorkerAfterwards)
{
    EXPECT_TRUE(Dispatcher::isInline());
    EXPECT_EQ(test_support::runTask(Dispatcher::invoke<QThread *>(&currentThread)), QThread::currentThread());

    test_support::runTask(Dispatcher::init());
    ASSERT_FALSE(Dispatcher::isInline());
    QThread *ran = test_support::runTask(Dispatcher::invoke<QThread *>(&currentThread));
    EXPECT_EQ(ran, Dispatcher::workerThread());
    EXPECT_NE(ran, QThread::currentThread());
}

TEST_F(DispatcherTest, aFailureOnTheWorkerIsRethrownUnchangedOnTheCallerSide)
{
    for (bool onWorker : {false, true}) {
        if (onWorker) {
            test_support::runTask(Dispatcher::init());
        }
        try {
            test_support::runTask(Dispatcher::invoke<int>(&failWithFormatError));
            FAIL() << "no failure";
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "bad format");
        }
    }
}

TEST_F(DispatcherTest, jobsRunOneAtATimeInTheOrderSent)
{
    test_support::runTask(Dispatcher::init());
    auto order = std::make_shared<std::vector<int>>();
    auto mutex = std::make_shared<QMutex>();
    std::vector<QCoro::Task<int>> tasks;
    for (int i = 0; i < 5; ++i) {
        tasks.push_back(Dispatcher::invoke<int>([i, order, mutex]() -> QCoro::Task<int> {
            return [](int index, std::shared_ptr<std::vector<int>> seen,
                      std::shared_ptr<QMutex> lock) -> QCoro::Task<int> {
                // A later job must not start while this one waits.
                co_await QCoro::sleepFor(std::chrono::milliseconds(5 - index));
                QMutexLocker locker(lock.get());
                seen->push_back(index);
                co_return index;
            }(i, order, mutex);
        }));
    }
    for (auto &task : tasks) {
        test_support::runTask(std::move(task));
    }
    EXPECT_EQ(*order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(DispatcherTest, stoppingGivesUpOnAWorkerStuckInABlockingCall)
{
    test_support::runTask(Dispatcher::init());
    auto release = std::make_shared<QSemaphore>();
    auto entered = std::make_shared<QSemaphore>();
    auto job = Dispatcher::invoke<int>([release, entered]() -> QCoro::Task<int> {
        entered->release();
        release->acquire();
        co_return 1;
    });
    entered->acquire();
    QThread *stuck = Dispatcher::workerThread();
    Dispatcher::resetForTest(std::chrono::milliseconds(50));
    EXPECT_TRUE(Dispatcher::isInline()) << "stopping returned although the worker still runs";
    release->release();
    EXPECT_EQ(test_support::runTask(std::move(job)), 1) << "the caller still gets the late answer";
    ASSERT_TRUE(stuck->wait(QDeadlineTimer(10000)));
    delete stuck;
}

// Ends when the worker is told to stop, as the transport's exchanges do.
QCoro::Task<int> waitForTheStop()
{
    QObject gate;
    QObject::connect(dispatcher::Worker::current(), &dispatcher::Worker::stopping, &gate,
                     [&gate] { gate.setObjectName(QStringLiteral("stopped")); });
    timing::SignalWithin stopped(&gate, &QObject::objectNameChanged);
    co_await stopped;
    co_return 1;
}

QCoro::Task<int> neverRuns() { co_return 2; }

TEST_F(DispatcherTest, stoppingEndsTheRunningJobOnTheWorkerAndWakesTheCallersOfDroppedOnes)
{
    test_support::runTask(Dispatcher::init());
    auto running = Dispatcher::invoke<int>(&waitForTheStop);
    auto queued = Dispatcher::invoke<int>(&neverRuns);
    // Both are posted before the stop, so the worker has started the first and queued the second.
    Dispatcher::resetForTest(std::chrono::seconds(10));
    EXPECT_EQ(test_support::runTask(std::move(running)), 1) << "its wait ended while the worker's loop still turned";
    EXPECT_THROW(test_support::runTask(std::move(queued)), dispatcher::MissingResult) << "dropped, not left waiting";
}

TEST_F(DispatcherTest, missingResultTextIsTheFixedOne)
{
    EXPECT_STREQ(dispatcher::MissingResult().what(), "Dispatcher.invoke 未返回指定类型，且未返回任何异常");
}

} // namespace
