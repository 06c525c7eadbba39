#include "service/app_setting/app_setting_service.h"

#include "fake_service/api_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logging/logger.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using http_api::ApiResponse;
using json_qt::Json;
using zeph::AppSettingService;

ApiResponse answer(bool status, std::optional<Json> data)
{
    ApiResponse response;
    response.response.statusCode = 200;
    response.status = status;
    response.data = std::move(data);
    return response;
}

QCoro::Task<ApiResponse> ready(ApiResponse response) { co_return response; }

struct AppSettingServiceTest : ::testing::Test {
    void SetUp() override
    {
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &context,
                         [this](const logging::LogRecord &record) {
                             if (record.loggerName == QLatin1String("app.setting.service")) {
                                 warnings.append(record.message);
                             }
                         });
    }
    void TearDown() override { AppSettingService::instance().resetForTest(); }

    /// Answers the tries in order with `answers`.
    void answerWith(std::deque<ApiResponse> answers)
    {
        auto queue = std::make_shared<std::deque<ApiResponse>>(std::move(answers));
        AppSettingService::instance().resetForTest([queue, this] {
            ++tries;
            ApiResponse next = queue->front();
            if (queue->size() > 1) {
                queue->pop_front();
            }
            return ready(next);
        });
    }

    QObject context;
    QStringList warnings;
    int tries = 0;
};

TEST_F(AppSettingServiceTest, threeFailedAnswersGiveTwoRetryWarningsAndTheFatalOne)
{
    answerWith({answer(false, Json::object()), answer(true, std::nullopt)});
    auto &service = AppSettingService::instance();
    test_support::runTask(service.getSetting());
    EXPECT_EQ(tries, 3);
    EXPECT_EQ(warnings, (QStringList{QStringLiteral("尝试失败, 正在重试... (1/3)"),
                                     QStringLiteral("尝试失败, 正在重试... (2/3)"),
                                     QStringLiteral("致命错误!,未取得app配置")}));
    EXPECT_EQ(service.agoraAppId(), QString());
    EXPECT_TRUE(service.areaDefaultAvatars().isEmpty());
    EXPECT_FALSE(service.invitationRewardsEnabled());
}

TEST_F(AppSettingServiceTest, aSecondTrySetsTheMapAfterOneWarning)
{
    answerWith({answer(false, std::nullopt),
                answer(true, Json{{"agoraAppId", 5}, {"captchaAppid", "cap"}, {"areaDefaultAvatars", {"a.png"}},
                                  {"inviteActivitySwitchV2", 2}})});
    auto &service = AppSettingService::instance();
    test_support::runTask(service.getSetting());
    EXPECT_EQ(warnings, QStringList{QStringLiteral("尝试失败, 正在重试... (1/3)")});
    EXPECT_EQ(service.agoraAppId(), QString()); // a number where text is read gives the default
    EXPECT_EQ(service.captchaAppid(), QStringLiteral("cap"));
    EXPECT_EQ(service.areaDefaultAvatars(), QStringList{QStringLiteral("a.png")});
    EXPECT_TRUE(service.invitationRewardsEnabled());
}

TEST_F(AppSettingServiceTest, invitationSwitchIsOnOnlyForTwo)
{
    const struct {
        Json settings;
        bool enabled;
    } cases[] = {{Json{{"inviteActivitySwitchV2", 1}}, false},
                 {Json{{"inviteActivitySwitchV2", 2}}, true},
                 {Json{{"inviteActivitySwitchV2", "2"}}, false},
                 {Json::object(), false}};
    for (const auto &c : cases) {
        answerWith({answer(true, c.settings)});
        test_support::runTask(AppSettingService::instance().getSetting());
        EXPECT_EQ(AppSettingService::instance().invitationRewardsEnabled(), c.enabled) << c.settings.dump();
    }
}

TEST_F(AppSettingServiceTest, fetchesFromTheGeneralGroupOfTheTestService)
{
    fake_service::FakeService service;
    fake_service::installGeneralRoutes(service);
    ASSERT_TRUE(service.listen());
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    AppSettingService::instance().resetForTest();
    test_support::runTask(AppSettingService::instance().getSetting());
    http_api::ApiBase::resetForTest();
    EXPECT_EQ(AppSettingService::instance().agoraAppId(), QStringLiteral("fake-agora-app-id"));
    EXPECT_TRUE(AppSettingService::instance().invitationRewardsEnabled());
    const auto request = service.lastRequest(QStringLiteral("/general/v1/settings"));
    ASSERT_TRUE(request.has_value());
    EXPECT_TRUE(request->header("zeph_signature").isEmpty());
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(AppSettingServiceTest, aTransportFailureEndsAtOnce)
{
    http_api::ApiBase::setApiBaseUrl(QStringLiteral("http://127.0.0.1:1"));
    AppSettingService::instance().resetForTest();
    EXPECT_THROW(test_support::runTask(AppSettingService::instance().getSetting()), http_api::TransportError);
    http_api::ApiBase::resetForTest();
    EXPECT_TRUE(warnings.isEmpty());
}

} // namespace
