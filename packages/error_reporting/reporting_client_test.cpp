#include "error_reporting/reporting_client.h"

#include "fake_service/fake_service.h"
#include "support/async_test.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace error_reporting {
namespace {

class RecordingSink final : public ReportSink {
public:
    explicit RecordingSink(QList<json_qt::Json> &events)
        : m_events(events)
    {
    }
    void deliver(const json_qt::Json &event) override { m_events.append(event); }

private:
    QList<json_qt::Json> &m_events;
};

class ReportingClientTest : public ::testing::Test {
protected:
    void SetUp() override { logging::RootLogger::instance().setLevel(logging::Level::info); }
    void TearDown() override { logging::RootLogger::instance().resetForTest(); }

    std::unique_ptr<ReportingClient> client(ClientOptions options = {})
    {
        options.release = "wendro-v1.1.7";
        options.serverName = "https://api.example.invalid";
        return std::make_unique<ReportingClient>(std::move(options), std::make_unique<RecordingSink>(m_events));
    }

    QList<json_qt::Json> m_events;
};

TEST_F(ReportingClientTest, FailureEventCarriesContextAndBreadcrumbs)
{
    auto reporter = client();
    reporter->setTag("deviceId", "dev-1");
    reporter->setUser(ReportUser{"42", "", json_qt::Json::object({{"deviceId", "dev-1"}})});
    logging::Logger("service.network").info("checkInternet wifi");
    logging::Logger("http.log").warning("#url:x #requestBodyString:{\"password\":\"p\"}");
    logging::Logger("toast").fine("too fine");
    reporter->captureFailure(FailureInfo::of(std::runtime_error("boom token=abc")), "while loading", "#0 frame");

    ASSERT_EQ(m_events.size(), 1);
    const json_qt::Json &event = m_events[0];
    EXPECT_EQ(event["release"], "wendro-v1.1.7");
    EXPECT_EQ(event["server_name"], "https://api.example.invalid");
    EXPECT_EQ(event["exception"]["values"][0]["type"], "std::runtime_error");
    EXPECT_EQ(event["exception"]["values"][0]["value"], "boom token=[Filtered]");
    EXPECT_EQ(event["exception"]["values"][0]["stacktrace"], "#0 frame");
    EXPECT_EQ(event["extra"]["hint"], "while loading");
    EXPECT_EQ(event["tags"]["deviceId"], "dev-1");
    EXPECT_EQ(event["user"]["id"], "42");
    // The REST trace logger never becomes context; FINE is below the capture level.
    ASSERT_EQ(event["breadcrumbs"]["values"].size(), 1u);
    EXPECT_EQ(event["breadcrumbs"]["values"][0]["message"], "checkInternet wifi");
}

TEST_F(ReportingClientTest, BeforeSendDropsOrEditsAndSevereRecordsBecomeEvents)
{
    ClientOptions options;
    QStringList hints;
    options.beforeSend = [&hints](ErrorEvent event, const QString &hint) -> std::optional<ErrorEvent> {
        hints.append(hint);
        if (hint == "drop") {
            return std::nullopt;
        }
        event.tags.append(std::pair<QString, QString>("edited", "yes"));
        return event;
    };
    options.attachStackTrace = false;
    auto reporter = client(options);
    reporter->captureFailure({"T", "dropped"}, "drop", "stack");
    logging::Logger("service.store").severe("write failed", "disk full");
    logging::Logger("service.store").warning("only a breadcrumb");
    ASSERT_EQ(m_events.size(), 1);
    EXPECT_EQ(m_events[0]["logger"], "service.store");
    EXPECT_EQ(m_events[0]["exception"]["values"][0]["value"], "write failed: disk full");
    EXPECT_EQ(m_events[0]["tags"]["edited"], "yes");
    EXPECT_FALSE(m_events[0]["exception"]["values"][0].contains("stacktrace"));
    EXPECT_EQ(hints, QStringList({"drop", ""}));
}

TEST_F(ReportingClientTest, BreadcrumbsAreCapped)
{
    ClientOptions options;
    options.maxBreadcrumbs = 3;
    auto reporter = client(options);
    for (int i = 0; i < 5; ++i) {
        logging::Logger("x").info(QString::number(i));
    }
    ASSERT_EQ(reporter->breadcrumbs().size(), 3);
    EXPECT_EQ(reporter->breadcrumbs().front().message, "2");
}

TEST(ReportSinks, FileSinkWritesJsonLines)
{
    QTemporaryDir dir;
    FileReportSink sink(dir.filePath("reports/errors.jsonl"));
    sink.deliver(json_qt::Json::object({{"a", 1}}));
    sink.deliver(json_qt::Json::object({{"b", 2}}));
    QFile file(sink.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("{\"a\":1}\n{\"b\":2}\n"));
}

TEST(ReportSinks, HttpSinkPostsToStoreEndpointWithKey)
{
    fake_service::FakeService service;
    ASSERT_TRUE(service.listen());
    service.route("POST", "/api/{project}/store/", [](const fake_service::RecordedRequest &) {
        return fake_service::Reply::json(json_qt::Json::object());
    });
    const auto dsn = Dsn::parse(QString("http://abc123@127.0.0.1:%1/9").arg(service.httpUrl().port()));
    ASSERT_TRUE(dsn.has_value());
    HttpReportSink sink(*dsn);
    sink.deliver(json_qt::Json::object({{"event_id", "e1"}}));
    ASSERT_TRUE(test_support::waitFor([&service] { return !service.requests().isEmpty(); }, std::chrono::seconds(3)));
    const auto request = service.requests().front();
    EXPECT_EQ(request.path, "/api/9/store/");
    EXPECT_TRUE(request.header("X-Sentry-Auth").contains("sentry_key=abc123"));
    EXPECT_EQ(request.json()["event_id"], "e1");
}

} // namespace
} // namespace error_reporting
