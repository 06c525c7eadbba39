#include "etc/error/error_service.h"

#include "env_service/env_table.h"
#include "error_reporting/reporting_client.h"
#include "support/async_test.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace zeph {
namespace {

using error_reporting::ErrorEvent;

class RecordingSink final : public error_reporting::ReportSink {
public:
    explicit RecordingSink(QList<json_qt::Json> &events)
        : m_events(events)
    {
    }
    void deliver(const json_qt::Json &event) override { m_events.append(event); }

private:
    QList<json_qt::Json> &m_events;
};

class ErrorServiceTest : public ::testing::Test {
protected:
    void SetUp() override { useSwitches(""); }
    void TearDown() override
    {
        ErrorService::resetForTest();
        env_service::EnvTable::instance().resetForTest();
    }

    void useSwitches(const QByteArray &dotEnv)
    {
        QFile file(m_dir.filePath(".env"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(dotEnv);
        file.close();
        env_service::EnvTable::instance().resetForTest({}, m_dir.filePath("wendro"));
        env_service::EnvTable::instance().ensureSync();
    }

    // The real client with the service's before-send, delivering into `m_events`.
    void startClient()
    {
        error_reporting::ClientOptions options;
        options.beforeSend = &ErrorService::beforeSend;
        options.captureLogs = false;
        ErrorService::resetForTest(
            std::make_unique<error_reporting::ReportingClient>(options, std::make_unique<RecordingSink>(m_events)),
            [this] { return m_today; });
    }

    QStringList reportedTexts() const
    {
        QStringList texts;
        for (const auto &event : m_events) {
            texts.append(QString::fromStdString(event["exception"]["values"][0]["value"].get<std::string>()));
        }
        return texts;
    }

    QTemporaryDir m_dir;
    QList<json_qt::Json> m_events;
    QDate m_today = QDate(2026, 12, 17);
};

TEST_F(ErrorServiceTest, ErrorOnceReportsAKeyOnce)
{
    startClient();
    ErrorService::errorOnce("k", std::runtime_error("e1"), "first");
    ErrorService::errorOnce("k", std::runtime_error("e2"));
    ErrorService::errorOnce("k2", std::make_exception_ptr(std::runtime_error("e2")));
    EXPECT_EQ(reportedTexts(), QStringList({"e1", "e2"}));
    EXPECT_EQ(m_events[0]["extra"]["hint"], "first");
    // Without a stack from the caller, the current one is attached.
    EXPECT_FALSE(m_events[0]["exception"]["values"][0]["stacktrace"].get<std::string>().empty());
}

TEST_F(ErrorServiceTest, ReportsFromOtherThreadsArriveOnTheUiThread)
{
    startClient();
    std::thread worker([] {
        ErrorService::error(std::runtime_error("from worker"), "hint");
        ErrorService::errorOnce("w", std::runtime_error("once"));
    });
    worker.join();
    ASSERT_TRUE(test_support::waitFor([this] { return m_events.size() == 2; }, std::chrono::seconds(1)));
    EXPECT_EQ(reportedTexts(), QStringList({"from worker", "once"}));
}

TEST_F(ErrorServiceTest, DayCapRestartsWithTheDayAndRunCapHolds)
{
    startClient();
    for (int i = 0; i < 25; ++i) {
        ErrorService::error(std::runtime_error("day1"));
    }
    EXPECT_EQ(m_events.size(), 20);
    m_today = m_today.addDays(1);
    for (int i = 0; i < 25; ++i) {
        ErrorService::error(std::runtime_error("day2"));
    }
    EXPECT_EQ(m_events.size(), 40);
    for (int day = 2; day <= 6; ++day) {
        m_today = m_today.addDays(1);
        for (int i = 0; i < 25; ++i) {
            ErrorService::error(std::runtime_error("later"));
        }
    }
    // 100 a run at most, whatever the day.
    EXPECT_EQ(m_events.size(), 100);
}

TEST_F(ErrorServiceTest, DisableSwitchStopsEverything)
{
    useSwitches("ZEPH_DEV_DISABLE_SENTRY=true\n");
    startClient();
    ErrorService::error(std::runtime_error("x"));
    ErrorService::exception(std::runtime_error("y"));
    EXPECT_TRUE(m_events.isEmpty());
    EXPECT_FALSE(ErrorService::beforeSend(ErrorEvent{}, {}).has_value());
}

TEST_F(ErrorServiceTest, UserIsSetUpdatedForTheSameIdAndRemoved)
{
    startClient();
    ErrorService::setUser("42", "dev-1", "secret-signature");
    ErrorService::updateUser("7", true, "other", "p7", QDateTime());
    ErrorService::updateUser("42", true, "Name", "p42", QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5)));
    ErrorService::error(std::runtime_error("with user"));
    ASSERT_EQ(m_events.size(), 1);
    const auto &user = m_events[0]["user"];
    EXPECT_EQ(user["id"], "42");
    EXPECT_EQ(user["username"], "p42");
    EXPECT_EQ(user["data"]["deviceId"], "dev-1");
    EXPECT_EQ(user["data"]["isVip"], true);
    EXPECT_EQ(user["data"]["vipEndTime"], "2027-01-02 03:04:05.000");
    EXPECT_EQ(json_qt::dump(m_events[0]).indexOf("secret-signature"), -1);

    ErrorService::setUser("");
    ErrorService::error(std::runtime_error("anonymous"));
    EXPECT_FALSE(m_events[1].contains("user"));
}

TEST_F(ErrorServiceTest, InitRunsAppThenTagsDeviceAndForcedDsnWins)
{
    QTemporaryDir reports;
    useSwitches("ZEPH_DEV_FORCE_SENTRY_DSN=not-a-dsn\n");
    EXPECT_EQ(ErrorService::chooseDsn("https://k@h/1"), "not-a-dsn");
    ErrorService::resetForTest();
    bool ran = false;
    ErrorServiceConfig config{"https://k@h/1", "https://api.example.invalid", reports.filePath("errors.jsonl"),
                              [] { return QString("dev-9"); }};
    test_support::runTask(ErrorService::init(config, [&ran]() -> QCoro::Task<> {
        ran = true;
        co_return;
    }));
    EXPECT_TRUE(ran);
    ASSERT_NE(ErrorService::reporter(), nullptr);
    // The forced DSN is unusable, so reports fall back to the file.
    ErrorService::error(std::runtime_error("to file"));
    QFile file(reports.filePath("errors.jsonl"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto event = json_qt::parse(file.readLine());
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ((*event)["tags"]["deviceId"], "dev-9");
    EXPECT_EQ((*event)["release"], "wendro-v1.1.7");
}

} // namespace
} // namespace zeph
