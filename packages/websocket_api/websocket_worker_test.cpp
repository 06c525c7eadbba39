#include "websocket_api/websocket_worker.h"

#include "fake_service/fake_service.h"
#include "fake_service/socket_behaviour.h"
#include "logging/logger.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWebSocket>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace std::chrono_literals;
using namespace websocket_api;
using fake_service::SocketBehaviour;
using test_support::processEventsFor;
using test_support::waitFor;

namespace {

constexpr int kLogin = 253;
constexpr int kHeartbeat = 254;

std::vector<std::string> keysOf(const json_qt::Json &object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) {
        keys.push_back(it.key());
    }
    return keys;
}

// Time scale 0.01: the 5 s watchdog ticks every 50 ms, the 15 s time-outs fire after 150 ms.
class WebsocketWorkerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.listen());
        behaviour = &fake_service::installSocketBehaviour(service);
        worker.setUrl(service.webSocketUrl());
        QObject::connect(&worker, &WebsocketWorker::connectState, &worker,
                         [this](ConnectState state) { states.push_back(state); });
        QObject::connect(&worker, &WebsocketWorker::all, &worker,
                         [this](const WebsocketPackage &package) { all.push_back(package); });
        QObject::connect(&worker, &WebsocketWorker::passthrough, &worker,
                         [this](const WebsocketPackage &package) { passthrough.push_back(package); });
    }

    void loginAndWaitForConfirmation()
    {
        worker.login(QStringLiteral("device-1"), QStringLiteral("device-name"), QStringLiteral("sig-secret"),
                     QStringLiteral("user-1"));
        ASSERT_TRUE(waitFor([this] { return worker.state() == ConnectState::loginSuccess; }));
    }

    [[nodiscard]] int count(ConnectState state) const
    {
        return static_cast<int>(std::count(states.begin(), states.end(), state));
    }

    timing::ScopedTimeScale scale{0.01};
    fake_service::FakeService service;
    SocketBehaviour *behaviour = nullptr;
    WebsocketWorker worker;
    std::vector<ConnectState> states;
    std::vector<WebsocketPackage> all;
    std::vector<WebsocketPackage> passthrough;
};

TEST_F(WebsocketWorkerTest, SendsTheLoginFrameAfterConnectingWithBodyKeysInOrder)
{
    loginAndWaitForConfirmation();
    ASSERT_EQ(behaviour->receivedCount(kLogin), 1);
    const json_qt::Json &frame = behaviour->received().front();
    EXPECT_EQ(keysOf(frame), (std::vector<std::string>{"time", "body", "event"}));
    EXPECT_TRUE(frame["time"].is_string());
    EXPECT_GT(frame["time"].get<QString>().toLongLong(), 0);
    const json_qt::Json body = behaviour->receivedBodies(kLogin).front();
    EXPECT_EQ(keysOf(body), (std::vector<std::string>{"person", "deviceId", "signature", "deviceName"}));
    EXPECT_EQ(body["person"], "user-1");
    EXPECT_EQ(body["signature"], "sig-secret");
    EXPECT_EQ(body["deviceName"], "device-name");
    EXPECT_TRUE(service.socketMessages().front().binary);
    EXPECT_EQ(states, (std::vector<ConnectState>{ConnectState::connecting, ConnectState::connected,
                                                 ConnectState::loginSuccess}));
    // The confirmation with a server id is passed on like any frame, but not as passthrough.
    ASSERT_EQ(all.size(), 1U);
    EXPECT_EQ(all.front().type, PackageType::res);
    EXPECT_TRUE(passthrough.empty());
}

TEST_F(WebsocketWorkerTest, HeartbeatsStartOnlyAfterTheServerConfirmsTheLogin)
{
    WebsocketWorker::Durations durations;
    durations.loginConfirmationTimeout = 60s;
    worker.setDurations(durations);
    behaviour->setConfirmLogins(false);
    worker.login(QStringLiteral("device-1"), QStringLiteral("device-name"), QStringLiteral("sig"), QStringLiteral("user-1"));
    ASSERT_TRUE(waitFor([this] { return behaviour->receivedCount(kLogin) == 1; }));
    processEventsFor(200ms); // four watchdog ticks: time passing is what is tested
    EXPECT_EQ(behaviour->receivedCount(kHeartbeat), 0);
    EXPECT_EQ(worker.state(), ConnectState::connected);

    behaviour->push(1, json_qt::Json{{"serverId", "s1"}});
    ASSERT_TRUE(waitFor([this] { return behaviour->receivedCount(kHeartbeat) >= 3; }));
    const json_qt::Json body = behaviour->receivedBodies(kHeartbeat).front();
    EXPECT_EQ(keysOf(body), (std::vector<std::string>{"person", "deviceId", "signature"}));
    EXPECT_EQ(behaviour->receivedCount(kLogin), 1);
}

TEST_F(WebsocketWorkerTest, ReconnectsAndLogsInAgainAfterTheConnectionDrops)
{
    loginAndWaitForConfirmation();
    states.clear();
    behaviour->drop();
    ASSERT_TRUE(waitFor([this] { return behaviour->receivedCount(kLogin) == 2 && worker.state() == ConnectState::loginSuccess; }));
    EXPECT_EQ(states, (std::vector<ConnectState>{ConnectState::disconnected, ConnectState::connecting,
                                                 ConnectState::connected, ConnectState::loginSuccess}));
}

TEST_F(WebsocketWorkerTest, RetriesEveryTickWhileTheServerCannotBeReached)
{
    const QUrl url = service.webSocketUrl();
    worker.setUrl(QUrl(QStringLiteral("ws://127.0.0.1:1")));
    worker.login(QStringLiteral("d"), QStringLiteral("d"), QStringLiteral("s"), QStringLiteral("u"));
    ASSERT_TRUE(waitFor([this] { return count(ConnectState::disconnected) >= 2; }));
    EXPECT_GE(count(ConnectState::connecting), 2);
    worker.setUrl(url);
    EXPECT_TRUE(waitFor([this] { return worker.state() == ConnectState::loginSuccess; }));
}

TEST_F(WebsocketWorkerTest, AnUnconfirmedLoginIsClosedAndRetried)
{
    behaviour->setSilent(true);
    worker.login(QStringLiteral("d"), QStringLiteral("d"), QStringLiteral("s"), QStringLiteral("u"));
    ASSERT_TRUE(waitFor([this] { return behaviour->receivedCount(kLogin) >= 2; }, 3s));
    EXPECT_GE(count(ConnectState::disconnected), 1);
    EXPECT_EQ(count(ConnectState::loginSuccess), 0);
    behaviour->setSilent(false);
    EXPECT_TRUE(waitFor([this] { return worker.state() == ConnectState::loginSuccess; }, 3s));
}

// Only the login and heartbeat frames go out: no WebSocket ping, whether the server has
// confirmed the login or not. Each case watches the wire for longer than 12 s of session.
TEST_F(WebsocketWorkerTest, NoPingFrameGoesOnTheWireConfirmedOrNot)
{
    for (const bool confirmed : {true, false}) {
        SCOPED_TRACE(confirmed ? "confirmed session" : "unconfirmed session");
        WebsocketWorker tapped;
        WebsocketWorker::Durations durations;
        durations.loginConfirmationTimeout = 60s; // the unconfirmed channel must stay open throughout
        tapped.setDurations(durations);
        const QUrl tap = behaviour->wireTapUrl();
        tapped.setUrl(tap);
        int ticks = 0;
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &tapped,
                         [&ticks](const logging::LogRecord &record) {
                             ticks += record.message.contains(QStringLiteral(": watch dog ")) ? 1 : 0;
                         });
        behaviour->setConfirmLogins(confirmed);
        behaviour->clearReceived();
        const qsizetype before = behaviour->clientOpcodes().size();
        tapped.login(QStringLiteral("d"), QStringLiteral("d"), QStringLiteral("s"), QStringLiteral("u"));
        ASSERT_TRUE(waitFor([&] { return behaviour->receivedCount(kLogin) == 1; }));
        if (confirmed) {
            // The third heartbeat leaves on the watchdog's tick at 15 s.
            ASSERT_TRUE(waitFor([&] { return behaviour->receivedCount(kHeartbeat) >= 3; }));
        } else {
            ASSERT_TRUE(waitFor([&] { return ticks >= 3; }));
            EXPECT_EQ(tapped.state(), ConnectState::connected);
        }
        // A frame sent now reaches the tap behind anything the ticks sent before it.
        tapped.sendLogin();
        ASSERT_TRUE(waitFor([&] { return behaviour->receivedCount(kLogin) == 2; }));
        // The previous case's closing frame may still come through behind its end.
        QList<int> opcodes = behaviour->clientOpcodes().mid(before);
        opcodes.removeAll(0x8);
        EXPECT_EQ(opcodes.count(0x9), 0) << "a ping went out";
        EXPECT_EQ(opcodes, QList<int>(behaviour->received().size(), 0x2)) << "only the login and heartbeat frames go out";
        tapped.logout();
        ASSERT_TRUE(waitFor([&] { return tapped.state() == ConnectState::disconnected; }));
    }
}

TEST_F(WebsocketWorkerTest, ALiveServerThatIgnoresHeartbeatsKeepsTheConnection)
{
    behaviour->setAnswerHeartbeats(false);
    loginAndWaitForConfirmation();
    ASSERT_TRUE(waitFor([this] { return behaviour->receivedCount(kHeartbeat) >= 5; }));
    EXPECT_EQ(worker.state(), ConnectState::loginSuccess);
    EXPECT_EQ(behaviour->receivedCount(kLogin), 1);
    EXPECT_EQ(count(ConnectState::disconnected), 0);
}

TEST_F(WebsocketWorkerTest, LogoutClosesWith1001AndNothingReconnects)
{
    loginAndWaitForConfirmation();
    ASSERT_EQ(service.sockets().size(), 1);
    QWebSocket *serverSide = service.sockets().front()->socket();
    int closeCode = 0;
    QObject::connect(serverSide, &QWebSocket::disconnected, serverSide,
                     [&closeCode, serverSide] { closeCode = serverSide->closeCode(); });
    worker.logout();
    ASSERT_TRUE(waitFor([this] { return worker.state() == ConnectState::disconnected; }));
    ASSERT_TRUE(waitFor([&closeCode] { return closeCode != 0; }));
    EXPECT_EQ(closeCode, 1001);
    behaviour->clearReceived();
    processEventsFor(300ms); // several watchdog ticks, any of which would reconnect
    EXPECT_TRUE(behaviour->received().isEmpty());
    EXPECT_TRUE(service.sockets().isEmpty());
    EXPECT_EQ(worker.state(), ConnectState::disconnected);
    EXPECT_FALSE(worker.isWatchdogRunning());
}

TEST_F(WebsocketWorkerTest, LogoutDuringAConnectAbandonsIt)
{
    worker.setUrl(behaviour->deadPeerUrl());
    worker.login(QStringLiteral("d"), QStringLiteral("d"), QStringLiteral("s"), QStringLiteral("u"));
    worker.logout();
    EXPECT_EQ(worker.state(), ConnectState::disconnected);
    processEventsFor(300ms); // longer than the abandoned connect's time-out and several ticks
    EXPECT_EQ(count(ConnectState::connected), 0);
}

TEST_F(WebsocketWorkerTest, ASecondLoginReplacesTheOpenChannelAndLogsInOnTheNewOneOnly)
{
    loginAndWaitForConfirmation();
    QWebSocket *first = service.sockets().front()->socket();
    int closeCode = 0;
    QObject::connect(first, &QWebSocket::disconnected, first, [&closeCode, first] { closeCode = first->closeCode(); });
    const int firstId = service.sockets().front()->id();
    worker.login(QStringLiteral("d2"), QStringLiteral("d2"), QStringLiteral("s2"), QStringLiteral("user-2"));
    ASSERT_TRUE(waitFor([this] { return behaviour->receivedCount(kLogin) == 2 && worker.state() == ConnectState::loginSuccess; }));
    ASSERT_TRUE(waitFor([&closeCode] { return closeCode != 0; }));
    EXPECT_EQ(closeCode, 1001);
    int loginsOnFirst = 0;
    for (const fake_service::SocketMessage &message : service.socketMessages()) {
        const auto frame = json_qt::parse(message.data);
        if (message.socketId == firstId && frame && (*frame)["event"] == kLogin) {
            ++loginsOnFirst;
        }
    }
    EXPECT_EQ(loginsOnFirst, 1);
    EXPECT_EQ(behaviour->receivedBodies(kLogin).back()["person"], "user-2");
    // The replaced channel's end does not count as a drop of the new one: a frame pushed on the
    // new channel after the old one ended at the server comes back behind that end.
    all.clear();
    behaviour->push(10, json_qt::Json{{"area", "sentinel"}});
    // Answers to heartbeats may come in behind it on a loaded machine.
    ASSERT_TRUE(waitFor([this] {
        return std::any_of(all.begin(), all.end(),
                           [](const WebsocketPackage &package) { return package.data.contains(QStringLiteral("sentinel")); });
    }));
    EXPECT_EQ(worker.state(), ConnectState::loginSuccess);
}

TEST_F(WebsocketWorkerTest, EveryCodeReachesAllAndOnlyPassthroughKindsReachPassthrough)
{
    behaviour->setAnswerHeartbeats(false); // keeps pongs out of `all`
    loginAndWaitForConfirmation();
    all.clear();
    for (const PackageTypeInfo &info : packageTypes()) {
        if (info.type != PackageType::res) {
            behaviour->push(info.event, json_qt::Json{{"code", info.event}});
        }
    }
    behaviour->push(21, json_qt::Json::object());
    const std::size_t expected = packageTypes().size(); // every kind but res, plus code 21
    ASSERT_TRUE(waitFor([&] { return all.size() == expected; }));
    std::size_t passed = 0;
    for (const WebsocketPackage &package : all) {
        passed += isPassthrough(package.type) ? 1 : 0;
    }
    EXPECT_EQ(passthrough.size(), passed);
    EXPECT_EQ(all.back().type, PackageType::unknown);
    EXPECT_EQ(all.back().data, QStringLiteral("{}"));
    for (const WebsocketPackage &package : passthrough) {
        EXPECT_TRUE(isPassthrough(package.type)) << toString(package.type).toStdString();
    }
}

TEST_F(WebsocketWorkerTest, MalformedFramesAreDroppedAndTheNextOneIsRouted)
{
    behaviour->setAnswerHeartbeats(false); // keeps pongs out of `all`
    loginAndWaitForConfirmation();
    all.clear();
    behaviour->pushRaw("garbage");
    behaviour->pushRaw(R"({"event":"7","body":"{}"})");
    behaviour->pushRaw(R"({"event":10,"body":{"area":"a"}})");
    behaviour->pushRaw("\xff\xfe\xfd");
    service.sockets().front()->sendText(QString::fromUtf8(SocketBehaviour::frame(16, json_qt::Json{{"area", "a"}})));
    behaviour->push(10, json_qt::Json{{"area", "a1"}});
    behaviour->push(10, json_qt::Json{{"area", "sentinel"}}); // frames keep their order
    ASSERT_TRUE(waitFor([this] { return !all.empty() && all.back().data.contains(QStringLiteral("sentinel")); }));
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(all.front().type, PackageType::areaPersonKickOut);
    EXPECT_TRUE(all.front().data.contains(QStringLiteral("a1")));
    ASSERT_EQ(passthrough.size(), 2U);
    EXPECT_EQ(worker.state(), ConnectState::loginSuccess);
}

TEST_F(WebsocketWorkerTest, AConfirmationWithoutServerIdStillConfirmsButIsNotPassedOn)
{
    WebsocketWorker::Durations durations = worker.durations();
    durations.loginConfirmationTimeout = 60s; // the confirmation is pushed by hand: no retry may race it
    worker.setDurations(durations);
    behaviour->setConfirmLogins(false);
    behaviour->setAnswerHeartbeats(false); // keeps pongs out of `all`, however late the check runs
    worker.login(QStringLiteral("d"), QStringLiteral("d"), QStringLiteral("s"), QStringLiteral("u"));
    ASSERT_TRUE(waitFor([this] { return behaviour->receivedCount(kLogin) == 1; }));
    behaviour->push(1, json_qt::Json{{"serverId", 5}});
    ASSERT_TRUE(waitFor([this] { return worker.state() == ConnectState::loginSuccess; }));
    behaviour->push(10, json_qt::Json{{"area", "sentinel"}}); // frames keep their order
    ASSERT_TRUE(waitFor([this] { return !all.empty(); }));
    ASSERT_EQ(all.size(), 1U) << "the confirmation is not passed on";
    EXPECT_TRUE(all.front().data.contains(QStringLiteral("sentinel")));
}

TEST_F(WebsocketWorkerTest, SuspendPausesHeartbeatsAndAConfirmationOrResumeEndsIt)
{
    loginAndWaitForConfirmation();
    worker.suspend();
    // A frame sent now arrives behind any heartbeat that was already on its way.
    behaviour->setConfirmLogins(false);
    worker.sendLogin();
    ASSERT_TRUE(waitFor([this] { return behaviour->receivedCount(kLogin) == 2; }));
    behaviour->clearReceived();
    behaviour->setConfirmLogins(true);
    processEventsFor(200ms); // four watchdog ticks: time passing is what is tested
    EXPECT_EQ(behaviour->receivedCount(kHeartbeat), 0);
    EXPECT_EQ(worker.state(), ConnectState::suspend);

    // A confirmation moves even `suspend` on.
    behaviour->push(1, json_qt::Json{{"serverId", "s"}});
    ASSERT_TRUE(waitFor([this] { return worker.state() == ConnectState::loginSuccess; }));
    worker.resume();
    EXPECT_EQ(worker.state(), ConnectState::loginSuccess);

    // Resuming reconnects on the next tick: the open channel is replaced.
    worker.suspend();
    worker.resume();
    EXPECT_EQ(worker.state(), ConnectState::disconnected);
    ASSERT_TRUE(waitFor([this] { return behaviour->receivedCount(kLogin) == 1 && worker.state() == ConnectState::loginSuccess; }));
}

TEST_F(WebsocketWorkerTest, TheStandaloneServiceRoutesPushAndDropFrames)
{
    behaviour->setAnswerHeartbeats(false); // keeps pongs out of `all`
    loginAndWaitForConfirmation();
    all.clear();
    states.clear();
    QNetworkAccessManager network;
    const auto post = [&](const QString &path, const QByteArray &body) {
        QNetworkRequest request(service.httpUrl().resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        QNetworkReply *reply = network.post(request, body);
        EXPECT_TRUE(waitFor([reply] { return reply->isFinished(); }));
        reply->deleteLater();
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    };
    EXPECT_EQ(post(QStringLiteral("/__fake/socket/push"), R"({"event":16,"body":{"area":"a9"}})"), 200);
    ASSERT_TRUE(waitFor([this] { return all.size() == 1; }));
    EXPECT_EQ(all.front().type, PackageType::areaDeleted);
    EXPECT_EQ(all.front().data, QStringLiteral(R"({"area":"a9"})"));
    EXPECT_EQ(post(QStringLiteral("/__fake/socket/push"), R"({"event":"16"})"), 400);
    EXPECT_EQ(count(ConnectState::disconnected), 0);
    EXPECT_EQ(post(QStringLiteral("/__fake/socket/drop"), "{}"), 200);
    EXPECT_TRUE(waitFor([this] { return count(ConnectState::disconnected) == 1; }));
}

TEST_F(WebsocketWorkerTest, NoLogLineCarriesTheSignature)
{
    QStringList lines;
    QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &worker,
                     [&lines](const logging::LogRecord &record) { lines.append(record.message); });
    loginAndWaitForConfirmation();
    ASSERT_TRUE(waitFor([this] { return behaviour->receivedCount(kHeartbeat) >= 1; }));
    ASSERT_TRUE(waitFor([&lines] { return !lines.filter(QStringLiteral("PackageType.heartbeat")).isEmpty(); }));
    EXPECT_TRUE(lines.filter(QStringLiteral("PackageType.login")).size() >= 1);
    EXPECT_TRUE(lines.filter(QStringLiteral("sig-secret")).isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace
