#include "etc/api/api_service.h"

#include "app_api/app_urls.h"
#include "app_api/area_setting_service.h"
#include "app_api/area_service.h"
#include "app_api/login_service.h"
#include "env_service/env_table.h"
#include "dispatcher/dispatcher.h"
#include "error_reporting/error_reporter.h"
#include "etc/error/error_service.h"
#include "etc/log/log_service.h"
#include "etc/toast/recorded_toasts.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "logging/logger.h"
#include "support/async_test.h"
#include "timing/durations.h"
#include "support/recording_reporter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using fake_service::RecordedRequest;
using fake_service::Reply;
using json_qt::Json;

struct Captured : test_support::RecordedReports {
    QStringList &failures = texts;
};

class ApiServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake_service::installDefaultRoutes(service);
        ASSERT_TRUE(service.listen());
        const QString base = service.httpUrl().toString(QUrl::StripTrailingSlash);
        app_api::AppUrls::setSwitchSource([base](const QString &name) -> std::optional<QString> {
            if (name == QLatin1String("ZEPH_DEV_ENABLED_LOCAL")) {
                return QStringLiteral("true");
            }
            if (name == QLatin1String("ZEPH_DEV_GO_HTTP_BASE")) {
                return base;
            }
            return std::nullopt;
        });
        zeph::ErrorService::resetForTest(std::make_unique<test_support::RecordingReporter>(std::shared_ptr<test_support::RecordedReports>(captured)));
        test_support::runTask(zeph::ApiService::initHttpApi());
    }
    void TearDown() override
    {
        zeph::ErrorService::resetForTest();
        app_api::AppUrls::setSwitchSource({});
        http_api::ApiBase::resetForTest();
        dispatcher::Dispatcher::resetForTest();
    }

    fake_service::FakeService service;
    std::shared_ptr<Captured> captured = std::make_shared<Captured>();
    zeph::RecordedToasts toasts;
};

TEST_F(ApiServiceTest, initHttpApiSendsThroughTheWorkerToTheKeptBase)
{
    EXPECT_FALSE(dispatcher::Dispatcher::isInline());
    const auto response =
        test_support::runTask(app_api::AreaService().fetchAreaInfo("20001", "10001", "sig-10001"));
    ASSERT_TRUE(response.status);
    EXPECT_EQ((*response.data)["name"], "测试区域");
    EXPECT_NE(http_api::ApiBase::apiErrorEventStream(), nullptr);
}

TEST_F(ApiServiceTest, toastKindFollowsTheEnvelopeStatus)
{
    (void)test_support::runTask(app_api::AreaService().join("20001", "10001", "sig-10001"));
    (void)test_support::runTask(app_api::AreaService().join("nowhere", "10001", "sig-10001"));
    ASSERT_EQ(toasts.requests.size(), 2);
    EXPECT_EQ(toasts.requests[0].type, zeph::ToastType::success);
    EXPECT_EQ(toasts.requests[1].type, zeph::ToastType::error);
    EXPECT_EQ(toasts.requests[1].message, QStringLiteral("区域不存在"));
}

TEST_F(ApiServiceTest, anUndecodableEnvelopeIsReportedWithoutSecrets)
{
    service.route(QStringLiteral("DELETE"), QStringLiteral("/client/v1/area/v1/delete"), [](const RecordedRequest &) {
        return Reply::text(R"({"code":7,"data":{"token":"t0ps3cret"}})");
    });
    EXPECT_THROW(test_support::runTask(app_api::AreaSettingService().deleteArea("20001", "13800000001", "123456",
                                                                                "10001", "sig-10001")),
                 http_api::EnvelopeError);
    ASSERT_EQ(captured->hints.size(), 1);
    const QString hint = captured->hints.first();
    EXPECT_TRUE(hint.startsWith(QStringLiteral("fromJsonStr url: "))) << hint.toStdString();
    EXPECT_FALSE(hint.contains(QStringLiteral("123456")));
    EXPECT_FALSE(hint.contains(QStringLiteral("13800000001")));
    EXPECT_FALSE(hint.contains(QStringLiteral("t0ps3cret")));
}

TEST_F(ApiServiceTest, failedStatusesAreReportedOncePerPath)
{
    service.route(QStringLiteral("GET"), QStringLiteral("/client/v1/area/v1/nameCount"),
                  [](const RecordedRequest &) { return Reply::withStatus(404); });
    for (int i = 0; i < 2; ++i) {
        (void)test_support::runTask(app_api::AreaService().fetchNameCount("20001", "10001", "sig-10001"));
    }
    ASSERT_TRUE(test_support::waitFor([&] { return !captured->failures.isEmpty(); }));
    test_support::processEventsFor(std::chrono::milliseconds(20));
    EXPECT_EQ(captured->failures, QStringList{QStringLiteral("HTTP 404")});
}

TEST_F(ApiServiceTest, theSignInTraceMasksTheTypedCodeAndKeepsTheResultCode)
{
    QTemporaryDir folder;
    env_service::EnvMap switches;
    switches.set(QStringLiteral("ZEPH_DEV_ENABLED_HTTP_LOG"), QStringLiteral("true"));
    switches.set(QStringLiteral("ZEPH_DEV_HTTP_URL_KEYWORDS"), QStringLiteral("login"));
    env_service::EnvTable::instance().resetForTest(switches, folder.filePath(QStringLiteral("wendro")));
    env_service::EnvTable::instance().ensureSync();
    zeph::LogService::instance().resetForTest();
    zeph::LogService::instance().ensureSync();
    QObject context;
    QStringList lines;
    QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &context,
                     [&lines](const logging::LogRecord &record) {
                         if (record.loggerName == QLatin1String("http.log")) {
                             lines.append(record.message);
                         }
                     });

    // The test service answers a right SMS code with result code "0" and a wrong one with "1".
    for (const auto &[typed, result] : {std::pair{"123456", "0"}, std::pair{"654321", "1"}}) {
        lines.clear();
        const app_api::LoginDTO dto{false, QString::fromLatin1(typed), QStringLiteral("SMSCODE"), QStringLiteral("13800000001"),
                                    false, app_api::DeviceDTO{"D", "TBD", "8", "D", "os", "os", "TBD", "TBD", "1.0.0"}};
        (void)test_support::runTask(app_api::LoginService().login(dto));
        ASSERT_TRUE(test_support::waitFor([&] { return !lines.isEmpty(); }));
        const QString line = lines.first();
        SCOPED_TRACE(line.toStdString());
        const qsizetype data = line.indexOf(QStringLiteral(" #data:"));
        ASSERT_GT(data, 0);
        EXPECT_TRUE(line.left(data).contains(QStringLiteral(R"("code":"***")")));
        EXPECT_FALSE(line.contains(QString::fromLatin1(typed)));
        EXPECT_TRUE(line.mid(data).contains(QStringLiteral(R"("code":")") + QString::fromLatin1(result) + QLatin1Char('"')));
        EXPECT_FALSE(line.contains(QStringLiteral("sig-")));
    }

    zeph::LogService::instance().resetForTest();
    logging::RootLogger::instance().resetForTest();
    env_service::EnvTable::instance().resetForTest();
}

} // namespace
