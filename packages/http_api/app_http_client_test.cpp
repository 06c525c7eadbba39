#include "http_api/app_http_client.h"

#include "fake_service/fake_service.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using fake_service::FakeService;
using fake_service::RecordedRequest;
using fake_service::Reply;
using http_api::AppHttpClient;
using http_api::HttpRequest;
using http_api::TransportError;

HttpRequest getOf(const FakeService &service, const QString &path)
{
    return {QStringLiteral("GET"), QUrl(service.httpUrl().toString(QUrl::StripTrailingSlash) + path), {}, std::nullopt,
            false};
}

// The shared client belongs to the application: when it goes with exchanges still waiting, each
// ends with a transport error (never waits forever, never touches a deleted reply) and
// the next exchange makes a new client.
TEST(AppHttpClientTest, ExchangesInFlightEndWithATransportErrorWhenTheSharedClientGoes)
{
    FakeService service;
    ASSERT_TRUE(service.listen());
    service.route(QStringLiteral("GET"), QStringLiteral("/hang"), [](const RecordedRequest &) {
        Reply reply = Reply::json(fake_service::Json::object());
        reply.hang = true;
        return reply;
    });
    service.route(QStringLiteral("GET"), QStringLiteral("/fine"),
                  [](const RecordedRequest &) { return Reply::json(fake_service::Json{{"status", true}}); });
    struct Outcome {
        std::optional<TransportError::Kind> kind;
        QString message;
        bool ended = false;
    };
    std::vector<Outcome> outcomes(2);
    auto wait = [&](int index) -> QCoro::Task<> {
        try {
            auto exchange = AppHttpClient::exchange(getOf(service, QStringLiteral("/hang")));
            co_await std::move(exchange);
        } catch (const TransportError &error) {
            outcomes[index].kind = error.kind();
            outcomes[index].message = QString::fromUtf8(error.what());
        }
        outcomes[index].ended = true;
    };
    auto first = wait(0);
    auto second = wait(1);
    ASSERT_TRUE(test_support::waitFor([&] { return service.requests().size() == 2; }));
    const int made = AppHttpClient::sharedClientsMade();

    AppHttpClient::endSharedClient();

    ASSERT_TRUE(test_support::waitFor([&] { return outcomes[0].ended && outcomes[1].ended; }));
    for (const Outcome &outcome : outcomes) {
        EXPECT_EQ(outcome.kind, TransportError::Kind::network);
        EXPECT_TRUE(outcome.message.startsWith(QStringLiteral("request abandoned: "))) << outcome.message.toStdString();
    }
    EXPECT_EQ(AppHttpClient::runningCount(), 0);
    const http_api::HttpResponse next = test_support::runTask(AppHttpClient::exchange(getOf(service, QStringLiteral("/fine"))));
    EXPECT_EQ(next.statusCode, 200);
    EXPECT_EQ(AppHttpClient::sharedClientsMade(), made + 1);
    // Deleting the client the plain way (its parent going) ends them the same.
    outcomes[0] = {};
    auto third = wait(0);
    ASSERT_TRUE(test_support::waitFor([&] { return service.requests().size() == 4; }));
    delete AppHttpClient::client();
    ASSERT_TRUE(test_support::waitFor([&] { return outcomes[0].ended; }));
    EXPECT_EQ(outcomes[0].kind, TransportError::Kind::network);
}

} // namespace
