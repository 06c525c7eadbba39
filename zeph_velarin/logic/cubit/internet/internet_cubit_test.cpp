#include "logic/cubit/internet/floating_window_tooltip_cubit.h"
#include "logic/cubit/internet/internet_cubit.h"

#include "etc/network/connectivity_monitor.h"
#include "etc/network/network_detecter.h"
#include "etc/network/network_service.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <QSignalSpy>
#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

namespace {

using namespace zeph;
using namespace std::chrono_literals;

class FakeMonitor final : public ConnectivityMonitor {
public:
    QString currentKind() const override { return kind; }
    QString kind = "wifi";
};

// Every ping fails while `online` is false.
class FakeTools final : public NetworkTools {
public:
    QCoro::Task<std::optional<PingRun>> ping(QString, int) override
    {
        QTimer timer;
        timer.start(1ms);
        co_await timer;
        if (!online) {
            co_return PingRun{{{"", "timeout"}}, "0 received"};
        }
        co_return PingRun{{{"reply", {}}}, "1 received"};
    }
    QCoro::Task<QString> traceRoute(QString) override { co_return QString(); }
    bool online = false;
};

class InternetCubitTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_tools = std::make_shared<FakeTools>();
        NetworkDetecter::configure(QUrl("https://api.example.invalid"), QUrl("https://public.example.invalid"), m_tools);
        NetworkService::instance().resetForTest(&m_monitor);
        NetworkService::instance().init();
    }
    void TearDown() override
    {
        NetworkService::instance().resetForTest(nullptr);
        NetworkDetecter::resetForTest();
    }

    timing::ScopedTimeScale m_scale{0.002}; // the 15 s poll every 30 ms
    FakeMonitor m_monitor;
    std::shared_ptr<FakeTools> m_tools;
};

TEST_F(InternetCubitTest, LossStartsThePollAndTheFirstSuccessEndsIt)
{
    InternetCubit cubit;
    QSignalSpy reachability(&cubit.reachability(), &ui::ReachabilitySource::changed);
    cubit.init();
    test_support::processEventsFor(100ms); // a poll would have ticked: time passing is what is tested
    EXPECT_FALSE(cubit.state().networkLost);
    EXPECT_EQ(cubit.pollChecks(), 0) << "no poll while the network is present";

    m_monitor.kind = "none";
    Q_EMIT m_monitor.kindChanged("none");
    ASSERT_TRUE(test_support::waitFor([&] { return cubit.state().networkLost; }, 2s));
    EXPECT_TRUE(cubit.reachability().networkLost());
    ASSERT_TRUE(test_support::waitFor([&] { return cubit.pollChecks() >= 2; }, 2s)) << "polling while lost";
    EXPECT_TRUE(cubit.state().networkLost);

    m_tools->online = true;
    ASSERT_TRUE(test_support::waitFor([&] { return !cubit.state().networkLost; }, 2s));
    const int checks = cubit.pollChecks();
    test_support::processEventsFor(150ms); // a poll would have ticked: time passing is what is tested
    EXPECT_EQ(cubit.pollChecks(), checks) << "the first success stops further checks";
    ASSERT_GE(reachability.size(), 2);
    EXPECT_FALSE(reachability.last()[0].toBool());
}

TEST_F(InternetCubitTest, WindowSwitchKeepsTheLossAndCloseEndsEverything)
{
    InternetCubit cubit;
    cubit.init();
    Q_EMIT NetworkService::instance().status(NetworkResult{true});
    ASSERT_TRUE(cubit.state().networkLost);
    cubit.changeWindow(true);
    EXPECT_EQ(cubit.state(), (InternetState{true, true}));

    cubit.close();
    Q_EMIT NetworkService::instance().status(NetworkResult{false});
    test_support::processEventsFor(100ms); // a poll would have ticked: time passing is what is tested
    EXPECT_TRUE(cubit.state().networkLost) << "a closed holder ignores the stream";
    EXPECT_EQ(cubit.pollChecks(), 0);
}

TEST(FloatingWindowTooltipCubit, ShowWithoutArgumentsKeepsTheLastPointAndMember)
{
    FloatingWindowTooltipCubit tooltip;
    tooltip.showToolTip(QPoint(40, 12), QString("10002"));
    EXPECT_EQ(tooltip.state(), (FloatingWindowTooltipCubitState{true, QPoint(40, 12), "10002"}));
    tooltip.dismissToolTip();
    EXPECT_EQ(tooltip.state(), (FloatingWindowTooltipCubitState{false, QPoint(40, 12), "10002"}));
    tooltip.showToolTip();
    EXPECT_EQ(tooltip.state(), (FloatingWindowTooltipCubitState{true, QPoint(40, 12), "10002"}));
    tooltip.showToolTip(std::nullopt, QString("10003"));
    EXPECT_EQ(tooltip.state().offset, QPoint(40, 12));
    EXPECT_EQ(tooltip.state().currentUid, "10003");
}

} // namespace
