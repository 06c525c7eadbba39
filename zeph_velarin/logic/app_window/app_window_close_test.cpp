#include "logic/app_window/app_window_test_support.h"

#include "data/data/tracking/tracking_data_provider.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

using app_window_test::AppWindowTest;
using namespace zeph;
using namespace std::chrono_literals;

class AppWindowCloseTest : public AppWindowTest {
protected:
    void SetUp() override
    {
        AppWindowTest::SetUp();
        TrayService::instance().init();
        auto &hooks = service().hooks();
        hooks.closeFilePicker = [this] { steps << "closeFilePicker"; };
        hooks.killWebViews = [this]() -> QCoro::Task<> {
            steps << "killWebViews";
            co_return;
        };
        hooks.closeRtc = [this]() -> QCoro::Task<> {
            steps << "closeRtc";
            co_return;
        };
        hooks.endApplication = [this] {
            steps << "end";
            ends << "end";
        };
        hooks.endProcessNow = [this] {
            steps << "watchdog";
            ends << "watchdog";
        };
    }

    [[nodiscard]] int exitRequests() const { return int(requestsTo("/login/v1/exit").size()); }

    QStringList steps;
};

TEST_F(AppWindowCloseTest, ClosingSignsOutThenRunsEveryStepInOrderAndEndsOnce)
{
    auto first = service().close();
    auto second = service().close(); // the tray's "退出" pressed twice
    EXPECT_TRUE(service().isClosing());
    test_support::runTask(std::move(first));
    test_support::runTask(std::move(second));
    EXPECT_EQ(exitRequests(), 1);
    EXPECT_EQ(steps, (QStringList{"closeFilePicker", "killWebViews", "closeRtc", "end"}));
    EXPECT_TRUE(trayDestroyed);
    EXPECT_EQ(manager.callsStartingWith({"setPreventClose", "close"}), (QStringList{"setPreventClose false", "close"}));
    EXPECT_FALSE(service().isClosing());
    EXPECT_TRUE(m_reports.isEmpty());
}

TEST_F(AppWindowCloseTest, ASignedOutCloseOrOneWithoutASessionSendsNoSignOutAndStillEnds)
{
    for (const bool handed : {true, false}) {
        SCOPED_TRACE(handed ? "signed out" : "no session handed over");
        if (handed) {
            AuthDataProvider::instance().clear();
        } else {
            AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig"));
            service().resetForTest();
            service().setWindowManager(&manager);
            service().setHooks(AppWindowService::Hooks{.endApplication = [this] { steps << "end"; }});
        }
        steps.clear();
        test_support::runTask(service().close());
        EXPECT_EQ(exitRequests(), 0);
        EXPECT_EQ(steps.last(), "end");
        EXPECT_TRUE(m_reports.isEmpty());
    }
}

TEST_F(AppWindowCloseTest, AHungSignOutStillLetsEveryLaterStepRunBeforeTheWatchdog)
{
    timing::ScopedTimeScale fast(0.2); // sign-out limit 200 ms, watchdog 600 ms
    m_service.route("DELETE", "/client/v1/login/v1/exit", [](const fake_service::RecordedRequest &) {
        fake_service::Reply reply;
        reply.hang = true;
        return reply;
    });
    test_support::runTask(service().close(), 5s);
    EXPECT_EQ(exitRequests(), 1);
    EXPECT_EQ(steps, (QStringList{"closeFilePicker", "killWebViews", "closeRtc", "end"}));
    ASSERT_FALSE(m_reports.isEmpty());
    EXPECT_EQ(m_reports.first().hint, "退出异常");
}

TEST_F(AppWindowCloseTest, HungStepsAreCutOffAndTheWatchdogEndsAStuckClose)
{
    timing::ScopedTimeScale fast(0.1);
    AuthDataProvider::instance().clear();
    service().hooks().killWebViews = [this]() -> QCoro::Task<> {
        steps << "killWebViews";
        // Hangs past the test; ends with the test program, which stops every pending pause.
        timing::Pause hang(10s);
        co_await hang;
    };
    test_support::runTask(service().close(), 5s);
    EXPECT_EQ(steps, (QStringList{"closeFilePicker", "killWebViews", "closeRtc", "end"}));
    ASSERT_EQ(m_reports.size(), 1) << "the cut-off step is reported";

    // The watchdog still runs after the sequence: it fires at 300 ms here.
    ASSERT_TRUE(test_support::waitFor([this] { return ends.contains("watchdog"); }, 5s));
    EXPECT_EQ(ends, (QStringList{"end", "watchdog"}));
}

TEST_F(AppWindowCloseTest, AFailingStepIsReportedAndTheNextRuns)
{
    AuthDataProvider::instance().clear();
    service().hooks().closeFilePicker = [] { throw std::runtime_error("no windows"); };
    service().hooks().closeRtc = []() -> QCoro::Task<> {
        throw std::runtime_error("engine gone");
        co_return;
    };
    test_support::runTask(service().close());
    EXPECT_EQ(steps, (QStringList{"killWebViews", "end"}));
    EXPECT_EQ(m_reports.size(), 2);
}

TEST_F(AppWindowCloseTest, ForceCloseSkipsTheSequence)
{
    service().forceClose();
    EXPECT_EQ(steps, QStringList{"end"});
    EXPECT_TRUE(trayDestroyed);
    EXPECT_EQ(exitRequests(), 0);
}

TEST_F(AppWindowCloseTest, RestartStartsANewInstanceThenCloses)
{
    AuthDataProvider::instance().clear();
    service().hooks().startNewInstance = [this] { steps << "startNewInstance"; };
    service().restart();
    ASSERT_TRUE(test_support::waitFor([this] { return steps.contains("end"); }));
    EXPECT_EQ(steps.first(), "startNewInstance");
}
