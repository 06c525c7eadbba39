#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "fake_service/socket_behaviour.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <QWebSocket>

#include <memory>

using fake_service::Json;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

/// A client connection signed in as one user: the frames it receives, decoded.
struct Connection {
    Connection(fake_service::FakeService &service, const QString &uid)
    {
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray &data) {
            if (const auto frame = json_qt::parse(data); frame && (*frame)["event"].is_number_integer()) {
                events.append((*frame)["event"].get<int>());
                bodies.append(json_qt::parse(QString::fromStdString((*frame)["body"].get<std::string>())).value_or(Json()));
            }
        });
        socket.open(service.webSocketUrl());
        EXPECT_TRUE(waitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
        const Json body{{"person", uid.toStdString()}, {"deviceId", "d"}, {"signature", "s"}};
        socket.sendBinaryMessage(fake_service::SocketBehaviour::frame(253, body));
        EXPECT_TRUE(waitFor([&] { return events.contains(1); })) << "login confirmed";
    }
    QWebSocket socket;
    QList<int> events;
    QList<Json> bodies;
};

class RelationshipRoutesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake_service::installDefaultRoutes(service);
        ASSERT_TRUE(service.listen());
    }
    Json call(const QByteArray &method, const QString &path, const QString &signature, const QUrlQuery &query = {},
              const Json &body = nullptr)
    {
        QUrl url = service.httpUrl();
        url.setPath(path);
        url.setQuery(query);
        QNetworkRequest request(url);
        request.setRawHeader("zeph_signature", signature.toUtf8());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body.is_null() ? QByteArray() : json_qt::dumpBytes(body)));
        EXPECT_TRUE(waitFor([&] { return reply->isFinished(); }));
        return json_qt::parse(reply->readAll()).value_or(Json());
    }
    static QUrlQuery target(const char *uid)
    {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("target"), QLatin1String(uid));
        return query;
    }

    fake_service::FakeService service;
    QNetworkAccessManager network;
};

TEST_F(RelationshipRoutesTest, FriendEventsReachOnlyTheOtherUsersConnection)
{
    Connection me(service, QStringLiteral("10001"));
    Connection friendOf(service, QStringLiteral("10002"));
    EXPECT_TRUE(waitFor([&] { return me.events.contains(27); })) << "a friend signed in";
    const int mine = int(me.events.size());

    // Another user asks, through the control.
    call("POST", QStringLiteral("/__fake/relationships/request"), {}, {}, Json{{"from", "10003"}, {"to", "10001"}});
    ASSERT_TRUE(waitFor([&] { return me.events.contains(2); }));
    EXPECT_EQ(me.bodies.last()["person"], "10003");
    EXPECT_FALSE(friendOf.events.contains(2));

    // 10001 removes 10002: only 10002 hears of it.
    call("DELETE", QStringLiteral("/client/v1/friendship/v1/remove"), QStringLiteral("sig-10001"), target("10002"));
    ASSERT_TRUE(waitFor([&] { return friendOf.events.contains(4); }));
    EXPECT_EQ(friendOf.bodies.last()["person"], "10001");
    EXPECT_FALSE(me.events.mid(mine).contains(4));
}

TEST_F(RelationshipRoutesTest, TheAcceptingUserAnswersARequestAfterItsDelayAndTheSharedListsFollow)
{
    Connection me(service, QStringLiteral("10001"));
    const Json sent = call("PATCH", QStringLiteral("/client/v1/friendship/v1/request"), QStringLiteral("sig-10001"), target("10020"));
    EXPECT_EQ(sent["status"], true);
    EXPECT_FALSE(me.events.contains(3));
    ASSERT_TRUE(waitFor([&] { return me.events.contains(3); }, 5s)) << "accepted after a short delay";
    EXPECT_EQ(me.bodies.last()["person"], "10020");
    const Json mine = call("GET", QStringLiteral("/client/v1/list/v1/friendship"), QStringLiteral("sig-10001"))["data"];
    EXPECT_EQ(mine.size(), 2u);

    // 10002 and 10001 share area 20001 and, now, no friend; 10001 asking itself is refused.
    const Json areas = call("GET", QStringLiteral("/client/v1/area/v1/mutual"), QStringLiteral("sig-10001"), target("10002"))["data"];
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]["id"], "20001");
    EXPECT_EQ(areas[0]["name"], "测试区域");
    const Json friends = call("GET", QStringLiteral("/client/v1/friendship/v1/mutual"), QStringLiteral("sig-10001"), target("10020"))["data"];
    EXPECT_TRUE(friends.is_array() && friends.empty());
    EXPECT_EQ(call("PATCH", QStringLiteral("/client/v1/friendship/v1/request"), QStringLiteral("sig-10001"), target("10001"))["status"], false);
}

} // namespace
