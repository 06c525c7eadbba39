#include "app_api/app_urls.h"

#include "http_api/api_base.h"

#include <QHash>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using app_api::AppUrls;

struct AppUrlsTest : ::testing::Test {
    void SetUp() override
    {
        AppUrls::setSwitchSource([this](const QString &name) -> std::optional<QString> {
            if (!switches.contains(name)) {
                return std::nullopt;
            }
            return switches.value(name);
        });
    }
    void TearDown() override
    {
        AppUrls::setSwitchSource({});
        http_api::ApiBase::resetForTest();
    }
    QHash<QString, QString> switches;
};

TEST_F(AppUrlsTest, productionValuesWithoutTheLocalSwitch)
{
    EXPECT_TRUE(AppUrls::apiHttpUrl().startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(AppUrls::websocketUrl().startsWith(QStringLiteral("wss://")));
    EXPECT_EQ(AppUrls::goSocketPort(), 7101);
    EXPECT_EQ(AppUrls::goSocketAddress(), AppUrls::goSocketIP() + QStringLiteral(":7101"));
    EXPECT_EQ(AppUrls::goVersionApi(), AppUrls::versionHttpUrl() + QStringLiteral("/version/v1"));
    EXPECT_EQ(AppUrls::sentryDSN(), QStringLiteral(WENDRO_SENTRY_DSN));
    EXPECT_EQ(AppUrls::serverEndpoint(), AppUrls::apiHttpUrl());
}

TEST_F(AppUrlsTest, localSwitchTakesTheLocalValues)
{
    switches = {{"ZEPH_DEV_ENABLED_LOCAL", "true"},
                {"ZEPH_DEV_GO_HTTP_BASE", "http://127.0.0.1:8080"},
                {"ZEPH_DEV_WEBSOCKET", "ws://127.0.0.1:8081"},
                {"ZEPH_DEV_GO_SOCKET_IP", "10.0.0.2"}};
    EXPECT_EQ(AppUrls::apiHttpUrl(), QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_EQ(AppUrls::websocketUrl(), QStringLiteral("ws://127.0.0.1:8081"));
    EXPECT_EQ(AppUrls::goSocketAddress(), QStringLiteral("10.0.0.2:7101"));
    EXPECT_EQ(AppUrls::serverEndpoint(), QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_EQ(AppUrls::sentryDSN(), QStringLiteral(WENDRO_LOCAL_SENTRY_DSN));
    EXPECT_EQ(AppUrls::versionHttpUrl(), QString());

    AppUrls::keepBases();
    switches[QStringLiteral("ZEPH_DEV_GO_HTTP_BASE")] = QStringLiteral("http://elsewhere");
    EXPECT_EQ(AppUrls::goHttpApi(), QStringLiteral("http://127.0.0.1:8080/client/v1"));
    EXPECT_EQ(AppUrls::goScreenShareApiV2(), QStringLiteral("http://127.0.0.1:8080/screenSharing/v2"));

    switches[QStringLiteral("ZEPH_DEV_GO_SOCKET_PORT")] = QStringLiteral("70x");
    EXPECT_THROW((void)AppUrls::goSocketPort(), std::invalid_argument);
    switches[QStringLiteral("ZEPH_DEV_GO_HTTP_BASE")] = QString();
    EXPECT_THROW((void)AppUrls::serverEndpoint(), std::invalid_argument);
}

TEST_F(AppUrlsTest, updateChannelReplacesTheWholeVersionBase)
{
    switches = {{"ZEPH_DEV_UPDATE_CHANNEL", "https://beta.example/v"}};
    EXPECT_EQ(AppUrls::goVersionApi(), QStringLiteral("https://beta.example/v"));
    switches[QStringLiteral("ZEPH_DEV_ENABLED_LOCAL")] = QStringLiteral("True"); // case matters: still off
    EXPECT_TRUE(AppUrls::apiHttpUrl().startsWith(QStringLiteral("https://")));
}

} // namespace
