#include "etc/network/network_detecter.h"
#include "etc/network/network_service.h"

#include "error_reporting/reporting_client.h"
#include "etc/error/error_service.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <qcoro/qcorotimer.h>

namespace zeph {
namespace {

using namespace std::chrono_literals;

// Answers pings per host after a short delay; counts calls.
class FakeTools final : public NetworkTools {
public:
    QCoro::Task<std::optional<PingRun>> ping(QString host, int count) override
    {
        ++pings;
        QTimer timer;
        timer.start(5ms);
        co_await timer;
        if (!reachable.contains(host)) {
            co_return PingRun{{{"", "timeout"}}, "1 packets transmitted, 0 received"};
        }
        PingRun run;
        for (int i = 0; i < count; ++i) {
            run.replies.append({QString("reply %1").arg(i), {}});
        }
        co_return run;
    }
    QCoro::Task<QString> traceRoute(QString host) override
    {
        traced.append(host);
        co_return QString("1 10.0.0.1\n2 *");
    }

    QStringList reachable;
    QStringList traced;
    int pings = 0;
};

class FakeMonitor final : public ConnectivityMonitor {
public:
    QString currentKind() const override { return kind; }
    QString kind = "wifi";
};

class RecordingSink final : public error_reporting::ReportSink {
public:
    void deliver(const json_qt::Json &event) override { events.append(event); }
    QList<json_qt::Json> events;
};

class NetworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tools = std::make_shared<FakeTools>();
        NetworkDetecter::configure(QUrl("https://api.example.invalid/client"), QUrl("https://public.example.invalid"),
                                   m_tools);
        NetworkService::instance().resetForTest(&m_monitor);
        auto sink = std::make_unique<RecordingSink>();
        m_sink = sink.get();
        error_reporting::ClientOptions options;
        options.captureLogs = false;
        ErrorService::resetForTest(std::make_unique<error_reporting::ReportingClient>(options, std::move(sink)));
    }
    void TearDown() override
    {
        NetworkService::instance().resetForTest(nullptr);
        NetworkDetecter::resetForTest();
        ErrorService::resetForTest();
    }

    std::shared_ptr<FakeTools> m_tools;
    FakeMonitor m_monitor;
    RecordingSink *m_sink = nullptr;
};

TEST_F(NetworkTest, ChangesPublishLostOnlyWhenNothingAnswers)
{
    NetworkService &service = NetworkService::instance();
    service.init();
    service.init(); // idempotent: one verdict per change
    QList<NetworkResult> results;
    QObject context;
    QObject::connect(&service, &NetworkService::status, &context, [&results](const NetworkResult &r) { results.append(r); });

    Q_EMIT m_monitor.kindChanged("wifi");
    ASSERT_TRUE(test_support::waitFor([&] { return results.size() == 1; }, 1s));
    EXPECT_FALSE(results[0].lost);
    EXPECT_EQ(m_tools->pings, 0);

    m_monitor.kind = "none";
    m_tools->reachable = {"public.example.invalid", "api.example.invalid"};
    Q_EMIT m_monitor.kindChanged("none");
    ASSERT_TRUE(test_support::waitFor([&] { return results.size() == 2; }, 1s));
    EXPECT_FALSE(results[1].lost);

    m_tools->reachable.clear();
    Q_EMIT m_monitor.kindChanged("none");
    ASSERT_TRUE(test_support::waitFor([&] { return results.size() == 3; }, 1s));
    EXPECT_TRUE(results[2].lost);
    test_support::processEventsFor(20ms);
    EXPECT_EQ(results.size(), 3);
}

TEST_F(NetworkTest, ConcurrentCallersShareOneCheck)
{
    m_monitor.kind = "none";
    NetworkService &service = NetworkService::instance();
    std::optional<bool> first;
    std::optional<bool> second;
    auto ask = [&service](std::optional<bool> &into) -> QCoro::Task<> { into = co_await service.isNetworkLost(); };
    auto a = ask(first);
    auto b = ask(second);
    ASSERT_TRUE(test_support::waitFor([&] { return first && second; }, 1s));
    EXPECT_TRUE(*first);
    EXPECT_TRUE(*second);
    EXPECT_EQ(m_tools->pings, 2);
    EXPECT_TRUE(test_support::runTask(service.isNetworkLost(), 1s));
    EXPECT_EQ(m_tools->pings, 4);
}

TEST_F(NetworkTest, SelfTestTracesOnlyWhenOnlyTheApiHostIsDown)
{
    m_tools->reachable = {"public.example.invalid"};
    test_support::runTask(NetworkDetecter::checkNetworkToServer(), 1s);
    EXPECT_EQ(m_tools->traced, QStringList({"api.example.invalid"}));
    ASSERT_EQ(m_sink->events.size(), 1);
    EXPECT_EQ(m_sink->events[0]["extra"]["hint"], "tracert result 1 10.0.0.1\n2 *");
    EXPECT_EQ(m_sink->events[0]["exception"]["values"][0]["type"], "zeph::TracertError");

    m_tools->reachable.clear();
    test_support::runTask(NetworkDetecter::checkNetworkToServer(), 1s);
    m_tools->reachable = {"api.example.invalid"};
    test_support::runTask(NetworkDetecter::checkNetworkToServer(), 1s);
    EXPECT_EQ(m_sink->events.size(), 1);
}

TEST(NetworkTools, PingOutputAndHostGuard)
{
    const QString output = "PING h (1.2.3.4) 56(84) bytes of data.\n"
                           "64 bytes from 1.2.3.4: icmp_seq=1 ttl=57 time=10.1 ms\n"
                           "no answer yet for icmp_seq=2\n"
                           "\n--- h ping statistics ---\n2 packets transmitted, 1 received, 50% packet loss\n";
    const PingRun run = SystemNetworkTools::parsePingOutput(output, 1);
    ASSERT_EQ(run.replies.size(), 2);
    EXPECT_TRUE(run.replies[0].error.isEmpty());
    EXPECT_FALSE(run.replies[1].error.isEmpty());
    EXPECT_TRUE(run.summary.startsWith("--- h ping statistics ---"));
    // A failing exit without any reply line still counts as an error.
    EXPECT_EQ(SystemNetworkTools::parsePingOutput("ping: unknown host", 2).replies.size(), 1);
    EXPECT_TRUE(SystemNetworkTools::isSafeHost("api.example.com"));
    EXPECT_TRUE(SystemNetworkTools::isSafeHost("::1"));
    for (const char *bad : {"", "-f", "a b", "h;rm", "$(x)", ":1\n", "example.com\n"}) {
        EXPECT_FALSE(SystemNetworkTools::isSafeHost(bad)) << bad;
    }
    EXPECT_EQ(networkDelayStateOf(301), NetworkDelayState::bad);
    EXPECT_EQ(networkDelayStateOf(101), NetworkDelayState::middle);
    EXPECT_EQ(networkDelayStateOf(0.5), NetworkDelayState::unknown);
    EXPECT_EQ(networkDelayStateOf(50), NetworkDelayState::good);
}

TEST(SystemNetworkTools, PingsLoopbackWhenPingIsInstalled)
{
    if (QStandardPaths::findExecutable("ping").isEmpty()) {
        GTEST_SKIP() << "no ping program";
    }
    SystemNetworkTools tools;
    const auto run = test_support::runTask(tools.ping("127.0.0.1", 1), 5s);
    ASSERT_TRUE(run.has_value());
    // Some sandboxes forbid raw sockets: then the run reports an error instead of a reply.
    ASSERT_FALSE(run->replies.isEmpty());
    EXPECT_FALSE(test_support::runTask(tools.ping("-c", 1), 1s).has_value());
}

} // namespace
} // namespace zeph
