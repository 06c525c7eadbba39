#include "etc/memory/memory_service.h"
#include "etc/memory/wakelock_service.h"

#include "support/async_test.h"
#include "timing/durations.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace zeph {
namespace {

using namespace std::chrono_literals;

TEST(MemoryService, ForcedClearingNudgesAndRestoresTheWindow)
{
    timing::ScopedTimeScale scale(0.01);
    MemoryService &service = MemoryService::instance();
    QWidget window;
    window.resize(640, 480);
    QList<QPair<bool, int>> clears; // (live too, window width at the time)
    service.setMainWindow(&window);
    service.setImageCacheClearer([&clears, &window](bool live) { clears.append({live, window.width()}); });
    test_support::runTask(service.forceCleanImageCache(), 1s);
    ASSERT_EQ(clears.size(), 1);
    EXPECT_EQ(clears[0], qMakePair(true, 641));
    EXPECT_EQ(window.size(), QSize(640, 480));

    service.startPeriodicMemoryClear();
    service.startPeriodicMemoryClear();
    EXPECT_TRUE(service.isPeriodicClearRunning());
    ASSERT_TRUE(test_support::waitFor([&clears] { return clears.size() >= 3; }, 1s));
    EXPECT_FALSE(clears[1].first); // periodic clearing keeps live images
    service.resetForTest();
}

class FakeInhibitor final : public DisplayInhibitor {
public:
    explicit FakeInhibitor(QStringList &calls)
        : m_calls(calls)
    {
    }
    std::optional<quint32> inhibit(const QString &) override
    {
        m_calls.append("inhibit");
        return 7;
    }
    void release(quint32 cookie) override { m_calls.append(QString("release %1").arg(cookie)); }

private:
    QStringList &m_calls;
};

TEST(WakelockService, HoldsOneLockAndReleasesIt)
{
    QStringList calls;
    WakelockService &service = WakelockService::instance();
    service.resetForTest(std::make_unique<FakeInhibitor>(calls));
    service.enable();
    service.enable();
    EXPECT_TRUE(service.isEnabled());
    service.toggle(false);
    service.disable();
    EXPECT_EQ(calls, QStringList({"inhibit", "release 7"}));
    EXPECT_FALSE(service.isEnabled());

    // Without a session bus the real switch is a logged no-op.
    service.resetForTest(nullptr);
    service.enable();
    service.disable();
}

} // namespace
} // namespace zeph
