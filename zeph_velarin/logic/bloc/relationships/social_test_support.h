#pragma once
// Test-only: the test service with its default routes, the stand-in engine signed in as 10001
// and the service's WebSocket as the one source of pushed frames, so a frame the service pushes
// travels the whole way to the holders.

#include "app_api/app_urls.h"
#include "data/data/provider_test_support.h"
#include "data/data/session_context.h"
#include "data/sdk/im/sdk_init.h"
#include "data/sdk/repository/im_io.h"
#include "data/sdk/repository/im_repository.h"
#include "data/sdk/repository/im_test_fixture.h"
#include "data/sdk/websocket/websocket_service.h"
#include "fake_service/socket_behaviour.h"

namespace social_test {

using namespace provider_test;

class SocialOverWebSocketTest : public ProviderTest {
protected:
    SocialOverWebSocketTest()
        : ProviderTest({.mockEngine = false, .defaultRoutes = true, .timeScale = 0.01})
    {
    }

    void SetUp() override
    {
        ProviderTest::SetUp();
        zeph::setCorvaneLibraryPathForTesting(QStringLiteral(CORVANE_LIBRARY_FILE));
        setSwitches({{QStringLiteral("ZEPH_DEV_ENABLED_WEBSOCKET"), QStringLiteral("true")}});
        const QString url = m_service.webSocketUrl().toString();
        zeph::WebsocketService::instance().setUrlSource([url] { return url; });
        // A clean store; the reset also ends the streams, which the start opens again.
        zeph::im_test::control({{"op", "reset"}});
        test_support::runTask(zeph::IM::instance().init());
        ASSERT_TRUE(test_support::waitFor([] { return zeph::IM::instance().databaseReady(); }));
        ASSERT_TRUE(test_support::runTask(zeph::ImRepository::instance().login(
            QStringLiteral("DEV-1"), QStringLiteral("sig-10001"), QStringLiteral("10001"))));
        ASSERT_TRUE(test_support::runTask(zeph::ImRepository::instance().ensureLoginSuccess()));
    }

    void TearDown() override
    {
        test_support::runTask(zeph::ImRepository::instance().logout());
        zeph::WebsocketService::instance().setUrlSource([] { return app_api::AppUrls::websocketUrl(); });
        ProviderTest::TearDown();
    }

    [[nodiscard]] fake_service::SocketBehaviour &socket()
    {
        return *m_service.findChild<fake_service::SocketBehaviour *>();
    }

    /// The paths of the requests so far that start with `prefix`, in order.
    [[nodiscard]] QStringList pathsUnder(const QString &prefix) const
    {
        QStringList paths;
        for (const auto &request : m_service.requests()) {
            if (request.path.startsWith(prefix)) {
                paths.append(request.path);
            }
        }
        return paths;
    }
};

} // namespace social_test
