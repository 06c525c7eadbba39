#include "etc/helpers/future_cache_mixin.h"

#include "support/async_test.h"
#include "timing/durations.h"

#include <QTimer>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

class Cache : public zeph::FutureCacheMixin {};

QCoro::Task<int> valueLater(int value, bool fail = false)
{
    QTimer timer;
    timer.start(20ms);
    co_await timer;
    if (fail) {
        throw std::runtime_error("no value");
    }
    co_return value;
}

TEST(FutureCacheMixin, PendingFutureIsSharedUntilItHasAValue)
{
    Cache cache;
    const QFuture<int> future = zeph::shareTask(valueLater(7));
    cache.setFutureCache(QStringLiteral("k"), future);

    const auto first = cache.getCache<int>(QStringLiteral("k"));
    const auto second = cache.getCache<int>(QStringLiteral("k"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(test_support::runTask([](QFuture<int> f) -> QCoro::Task<int> { co_return co_await f; }(*second)), 7);
    EXPECT_EQ(first->result(), 7);
    EXPECT_TRUE(test_support::waitFor([&] { return cache.pendingCount() == 0; }));
    EXPECT_FALSE(cache.getCache<int>(QStringLiteral("k")));
}

TEST(FutureCacheMixin, FailedFutureFreesItsKeyAndRethrowsToItsWaiters)
{
    Cache cache;
    cache.setFutureCache(QStringLiteral("k"), zeph::shareTask(valueLater(0, true)));
    const auto pending = cache.getCache<int>(QStringLiteral("k"));
    ASSERT_TRUE(pending);

    EXPECT_THROW(test_support::runTask([](QFuture<int> f) -> QCoro::Task<int> { co_return co_await f; }(*pending)),
                 std::runtime_error);
    // Never handed out once finished, and gone from the table soon after.
    EXPECT_FALSE(cache.getCache<int>(QStringLiteral("k")));
    EXPECT_TRUE(test_support::waitFor([&] { return cache.pendingCount() == 0; }));
}

TEST(FutureCacheMixin, OtherKindsAndReplacedEntriesAreKeptApart)
{
    Cache cache;
    cache.setFutureCache(QStringLiteral("k"), zeph::shareTask(valueLater(1)));
    EXPECT_FALSE(cache.getCache<QString>(QStringLiteral("k")));

    // The older future finishing must not drop the newer one stored under the same key.
    QPromise<int> newer;
    newer.start();
    cache.setFutureCache(QStringLiteral("k"), newer.future());
    test_support::processEventsFor(60ms);
    ASSERT_TRUE(cache.getCache<int>(QStringLiteral("k")));
    newer.addResult(2);
    newer.finish();
    EXPECT_TRUE(test_support::waitFor([&] { return cache.pendingCount() == 0; }));
}

} // namespace
