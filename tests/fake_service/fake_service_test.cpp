#include "fake_service/fake_service.h"
#include "fake_service/default_routes.h"
#include "fake_service/state_file.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWebSocket>

#include <memory>

using fake_service::FakeService;
using fake_service::RecordedRequest;
using fake_service::Reply;
using test_support::waitFor;

namespace {

struct Answer {
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

Answer send(QNetworkAccessManager &network, const QString &method, const QUrl &url,
            const QList<QPair<QByteArray, QByteArray>> &headers = {}, const QByteArray &body = {},
            std::chrono::milliseconds timeout = std::chrono::seconds(5))
{
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    for (const auto &[name, value] : headers) {
        request.setRawHeader(name, value);
    }
    std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method.toLatin1(), body));
    EXPECT_TRUE(waitFor([&] { return reply->isFinished(); }, timeout + std::chrono::seconds(2)));
    return Answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(), reply->error()};
}

class FakeServiceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(service.listen()); }
    FakeService service;
    QNetworkAccessManager network;
};

TEST_F(FakeServiceTest, RecordsMethodPathQueryHeadersInOrderAndBody)
{
    service.route(QStringLiteral("POST"), QStringLiteral("/area/v1/{areaId}/channels"), [](const RecordedRequest &request) {
        return Reply::json(fake_service::Json{{"areaId", request.pathArguments.value(QStringLiteral("areaId")).toStdString()}});
    });
    QUrl url = service.httpUrl();
    url.setPath(QStringLiteral("/area/v1/42/channels"));
    url.setQuery(QStringLiteral("uid=7&name=%E5%8C%BA"));
    const Answer answer = send(network, QStringLiteral("POST"), url,
                               {{"Wendro-Zeta", "1"}, {"Wendro-Alpha", "2"}, {"zeph_beta", "3"}}, R"({"k":1})");
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, R"({"areaId":"42"})");

    const auto recorded = service.lastRequest(QStringLiteral("/area/v1/42/channels"));
    ASSERT_TRUE(recorded.has_value());
    EXPECT_EQ(recorded->method, QStringLiteral("POST"));
    EXPECT_EQ(recorded->query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded), QStringLiteral("区"));
    EXPECT_EQ(recorded->header("wendro-alpha"), "2");
    EXPECT_EQ(recorded->json()["k"], 1);
    QList<QByteArray> ours;
    for (const auto &[name, value] : recorded->headers) {
        if (name.startsWith("Wendro-") || name.startsWith("zeph_")) {
            ours.append(name);
        }
    }
    EXPECT_EQ(ours, (QList<QByteArray>{"Wendro-Zeta", "Wendro-Alpha", "zeph_beta"}));
}

TEST_F(FakeServiceTest, LiteralRoutesBeatArgumentsAndUnroutedPathsAre404)
{
    service.route(QStringLiteral("GET"), QStringLiteral("/area/{id}"), [](const RecordedRequest &) { return Reply::text("by id"); });
    service.route(QStringLiteral("GET"), QStringLiteral("/area/list"), [](const RecordedRequest &) { return Reply::text("list"); });
    QUrl url = service.httpUrl();
    url.setPath(QStringLiteral("/area/list"));
    EXPECT_EQ(send(network, QStringLiteral("GET"), url).body, "list");
    url.setPath(QStringLiteral("/area/9"));
    EXPECT_EQ(send(network, QStringLiteral("GET"), url).body, "by id");
    url.setPath(QStringLiteral("/nowhere"));
    EXPECT_EQ(send(network, QStringLiteral("GET"), url).status, 404);
    url.setPath(QStringLiteral("/area/9"));
    EXPECT_EQ(send(network, QStringLiteral("DELETE"), url).status, 404);
}

TEST_F(FakeServiceTest, StatusDelayHangAndDropAreUnderTheRoutesControl)
{
    service.route(QStringLiteral("GET"), QStringLiteral("/bad-gateway"), [](const RecordedRequest &) { return Reply::withStatus(502); });
    service.route(QStringLiteral("GET"), QStringLiteral("/hang"), [](const RecordedRequest &) {
        Reply reply;
        reply.hang = true;
        return reply;
    });
    service.route(QStringLiteral("GET"), QStringLiteral("/drop"), [](const RecordedRequest &) {
        Reply reply;
        reply.drop = true;
        return reply;
    });
    service.route(QStringLiteral("GET"), QStringLiteral("/slow"), [](const RecordedRequest &) {
        Reply reply = Reply::text("late");
        reply.delayMs = 30;
        return reply;
    });
    QUrl url = service.httpUrl();
    url.setPath(QStringLiteral("/bad-gateway"));
    EXPECT_EQ(send(network, QStringLiteral("GET"), url).status, 502);
    url.setPath(QStringLiteral("/slow"));
    EXPECT_EQ(send(network, QStringLiteral("GET"), url).body, "late");
    url.setPath(QStringLiteral("/hang"));
    EXPECT_EQ(send(network, QStringLiteral("GET"), url, {}, {}, std::chrono::milliseconds(100)).error, QNetworkReply::OperationCanceledError);
    url.setPath(QStringLiteral("/drop"));
    EXPECT_NE(send(network, QStringLiteral("GET"), url).error, QNetworkReply::NoError);
}

TEST_F(FakeServiceTest, EchoRouteAnswersWithWhatItReceived)
{
    QUrl url = service.httpUrl();
    url.setPath(QStringLiteral("/__fake/echo"));
    const Answer answer = send(network, QStringLiteral("PUT"), url, {{"X-One", "1"}}, "payload");
    const auto echoed = json_qt::parse(answer.body);
    ASSERT_TRUE(echoed.has_value());
    EXPECT_EQ((*echoed)["method"], "PUT");
    EXPECT_EQ((*echoed)["body"], "payload");
}

TEST_F(FakeServiceTest, WebSocketRecordsMessagesRunsBehavioursAndCanDropClients)
{
    service.onSocketMessage([](fake_service::FakeSocket &socket, const fake_service::SocketMessage &message) {
        socket.sendBinary("echo:" + message.data);
    });
    QWebSocket client;
    QList<QByteArray> received;
    bool disconnected = false;
    QObject::connect(&client, &QWebSocket::binaryMessageReceived, [&](const QByteArray &data) { received.append(data); });
    QObject::connect(&client, &QWebSocket::disconnected, [&] { disconnected = true; });
    client.open(service.webSocketUrl());
    // The server can accept before the client has finished its handshake: wait for both ends.
    ASSERT_TRUE(waitFor([&] { return service.sockets().size() == 1 && client.state() == QAbstractSocket::ConnectedState; }));
    client.sendBinaryMessage("hello");
    ASSERT_TRUE(waitFor([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received.first(), "echo:hello");
    ASSERT_EQ(service.socketMessages().size(), 1);
    EXPECT_TRUE(service.socketMessages().first().binary);

    service.broadcastBinary("pushed");
    ASSERT_TRUE(waitFor([&] { return received.size() == 2; }));
    service.dropSockets();
    EXPECT_TRUE(waitFor([&] { return disconnected; }));
    EXPECT_TRUE(waitFor([&] { return service.sockets().isEmpty(); }));
}

} // namespace

namespace {

// The open client connections, as a long run watches them: the asker's own HTTP connection,
// a WebSocket while it is connected and none once it is dropped.
TEST_F(FakeServiceTest, SocketsRouteCountsTheOpenConnections)
{
    QUrl url = service.httpUrl();
    url.setPath(QStringLiteral("/__fake/sockets"));
    const auto open = [&] { return fake_service::Json::parse(send(network, QStringLiteral("GET"), url).body.toStdString()); };
    EXPECT_EQ(open()["webSocket"], 0);
    EXPECT_EQ(open()["http"], 1);

    QWebSocket client;
    client.open(service.webSocketUrl());
    ASSERT_TRUE(waitFor([&] { return client.state() == QAbstractSocket::ConnectedState && service.sockets().size() == 1; }));
    EXPECT_EQ(open()["webSocket"], 1);
    service.dropSockets();
    ASSERT_TRUE(waitFor([&] { return client.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(waitFor([&] { return open()["webSocket"] == 0; }));
}

TEST(FakeServiceStateFileTest, ASessionIssuedInOneRunSignsInAutomaticallyInTheNext)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    QNetworkAccessManager network;
    std::string signature;
    {
        FakeService first;
        fake_service::installDefaultRoutes(first);
        fake_service::StateFile state(first, path);
        ASSERT_TRUE(first.listen());
        QUrl url = first.httpUrl();
        url.setPath(QStringLiteral("/client/v1/login/v1/login"));
        const Answer answer = send(network, QStringLiteral("POST"), url, {{"Content-Type", "application/json"}},
                                   R"({"loginType":"SMSCODE","code":"123456","phone":"13800000001"})");
        signature = fake_service::Json::parse(answer.body.toStdString())["data"]["signature"].get<std::string>();
        ASSERT_TRUE(waitFor([&] { return QFile::exists(path); }));
    }
    FakeService second;
    fake_service::installDefaultRoutes(second);
    fake_service::StateFile state(second, path);
    ASSERT_TRUE(second.listen());
    QUrl url = second.httpUrl();
    url.setPath(QStringLiteral("/client/v1/login/v1/autoLogin"));
    const auto body = QByteArray::fromStdString(fake_service::Json{{"code", signature}, {"phone", "13800000001"}}.dump());
    const Answer answer = send(network, QStringLiteral("POST"), url, {{"zeph_signature", QByteArray::fromStdString(signature)}}, body);
    EXPECT_EQ(fake_service::Json::parse(answer.body.toStdString())["status"], true) << answer.body.toStdString();

    // Guide progress posted in one run is read back in the next.
    {
        FakeService third;
        fake_service::installDefaultRoutes(third);
        fake_service::StateFile kept(third, path);
        ASSERT_TRUE(third.listen());
        QUrl guide = third.httpUrl();
        guide.setPath(QStringLiteral("/client/v1/person/v1/noviceGuide"));
        const QList<std::pair<QByteArray, QByteArray>> signedIn = {{"zeph_signature", QByteArray::fromStdString(signature)},
                                                                  {"Content-Type", "application/json"}};
        send(network, QStringLiteral("POST"), guide, signedIn, R"({"content":"done-3"})");
        ASSERT_TRUE(waitFor([&] {
            QFile written(path);
            return written.open(QIODevice::ReadOnly) && written.readAll().contains("done-3");
        }));
    }
    {
        FakeService fourth;
        fake_service::installDefaultRoutes(fourth);
        fake_service::StateFile kept(fourth, path);
        EXPECT_EQ(fourth.data()["noviceGuides"]["10001"], "done-3");
    }

    // An expired signature answers 428 to every request that carries it.
    QUrl expire = second.httpUrl();
    expire.setPath(QStringLiteral("/__fake/session/expire"));
    send(network, QStringLiteral("POST"), expire, {}, QByteArray::fromStdString(fake_service::Json{{"signature", signature}}.dump()));
    EXPECT_EQ(send(network, QStringLiteral("POST"), url, {{"zeph_signature", QByteArray::fromStdString(signature)}}, body).status, 428);
}

// A state file written before the seed gained people keeps its own users and the new ones.
TEST(FakeServiceStateFileTest, StoredUsersWinAndPeopleANewerSeedAddedStay)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"users":{"10001":{"uid":"10001","name":"改过的名字","phone":"13800000001"}}})");
    }
    FakeService service;
    fake_service::installDefaultRoutes(service);
    fake_service::StateFile state(service, path);
    EXPECT_EQ(service.data()["users"]["10001"]["name"], "改过的名字");
    EXPECT_TRUE(service.data()["users"].contains("10002"));
    EXPECT_TRUE(service.data()["users"].contains("10101"));
}

} // namespace
