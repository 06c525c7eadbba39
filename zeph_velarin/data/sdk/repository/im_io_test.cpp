// The engine front end against the stand-in library: start-up, routing, broken streams, the
// send path's failures and order, the connection wait and the WebSocket mode.
#include "data/sdk/repository/im_test_fixture.h"

#include "app_api/app_urls.h"
#include "data/sdk/websocket/websocket_service.h"
#include "data/socket/st_account_payloads.h"
#include "fake_service/fake_service.h"
#include "fake_service/socket_behaviour.h"
#include "websocket_api/connect_state.h"

#include <QFile>

namespace zeph::im_test {
namespace {

using test_support::processEventsFor;
using test_support::runTask;
using test_support::waitFor;
using namespace std::chrono_literals;

class ImEngineTest : public ImFixture {
protected:
    void SetUp() override
    {
        ImFixture::SetUp();
        restartEngine();
    }

    IM &im = IM::instance();
    QObject context;
};

TEST_F(ImEngineTest, StartingTwiceHandlesEveryEngineEventOnce)
{
    runTask(im.init());
    ASSERT_TRUE(waitFor([this] { return im.databaseReady(); }));
    QStringList ready;
    QObject::connect(&im, &ImEventStreams::sessionReady, &context, [&](const QString &id) { ready.append(id); });
    control({{"op", "emit"}, {"stream", "create_session_ready"}, {"payload", Json::array({"s1"})}});
    // A second session's event on the same stream is the sentinel: s1 came once.
    control({{"op", "emit"}, {"stream", "create_session_ready"}, {"payload", Json::array({"s2"})}});
    ASSERT_TRUE(waitFor([&] { return ready.contains(QStringLiteral("s2")); }));
    EXPECT_EQ(ready, QStringList({"s1", "s2"}));
    EXPECT_EQ(control({{"op", "listeners"}, {"stream", "create_session_ready"}}), 1);
}

TEST_F(ImEngineTest, EngineInitThatDoesNotAnswerDoesNotHoldUpStartUp)
{
    control({{"op", "reset"}});
    control({{"op", "delay"}, {"operation", "init"}, {"ms", 300}});
    runTask(im.init(), 200ms); // waits at most 1 s, scaled to 10 ms
    EXPECT_FALSE(im.databaseReady());
    EXPECT_TRUE(waitFor([this] { return im.databaseReady(); })); // the late answer still counts
    EXPECT_TRUE(reports.texts.isEmpty());
}

TEST_F(ImEngineTest, StreamEndingWithAnErrorIsReportedOnceAndOpenedAgain)
{
    QStringList arrived;
    QObject::connect(&im, &ImEventStreams::messageComing, &context,
                     [&](const Message &message) { arrived.append(message.as<TextMessage>()->content); });
    // A record one slot short ends the stream with a decoding error.
    Json shortRecord = textSlots("ch-broken", "u2", "bad");
    shortRecord.erase(shortRecord.size() - 1);
    control({{"op", "post"}, {"stream", "create_message_coming"}, {"reply", Json::array({0, Json::array({shortRecord})})}});
    ASSERT_TRUE(waitFor([] { return calls("create_message_coming").size() == 2; }));
    EXPECT_EQ(reports.texts.size(), 1);
    EXPECT_TRUE(reports.texts.value(0).contains(QStringLiteral("unexpected arr length: expect 24 but see 23")));

    control({{"op", "emit"}, {"stream", "create_message_coming"},
             {"payload", Json::array({textSlots("ch-broken", "u2", "good")})}});
    ASSERT_TRUE(waitFor([&] { return !arrived.isEmpty(); }));
    EXPECT_EQ(arrived, QStringList({"good"}));
    EXPECT_EQ(reports.texts.size(), 1);
}

TEST_F(ImEngineTest, SendThatFailsBeforeTheEngineIsReportedAndShownAsFailed)
{
    QList<Message> arrived;
    QObject listening; // the later sends' own messages come back after this test's end
    QObject::connect(&im, &ImEventStreams::messageComing, &listening, [&](const Message &m) { arrived.append(m); });
    ImageMessage image;
    image.channelId = QStringLiteral("ch-missing");
    image.senderUid = QStringLiteral("u1");
    image.remoteId = QStringLiteral("kept");
    image.attachment.originFilePath = dir.filePath(QStringLiteral("gone.png"));
    EXPECT_TRUE(runTask(im.sendMessage(image)));
    ASSERT_TRUE(waitFor([&] { return !arrived.isEmpty(); }));
    EXPECT_EQ(arrived.first().state(), MessageStatus::failed);
    EXPECT_TRUE(arrived.first().id().startsWith(QStringLiteral("local-")));
    EXPECT_EQ(arrived.first().as<ImageMessage>()->attachment.originFilePath, image.attachment.originFilePath);
    EXPECT_EQ(arrived.first().common().remoteId, "kept"); // a plain copy: nothing else reset
    EXPECT_EQ(reports.hints.size(), 1);
    EXPECT_TRUE(calls("send_message").isEmpty());

    // A later send of the same conversation is not held up by the failed one.
    TextMessage text;
    text.channelId = QStringLiteral("ch-missing");
    text.senderUid = QStringLiteral("u1");
    text.content = QStringLiteral("after");
    runTask(im.sendMessage(text));
    EXPECT_TRUE(waitFor([] { return calls("send_message").size() == 1; }));
}

TEST_F(ImEngineTest, ATextSentWhileAFileIsDigestedReachesTheEngineFirst)
{
    const QString path = dir.filePath(QStringLiteral("big.bin"));
    QFile big(path);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(16 * 1024 * 1024, 'x'));
    big.close();
    FileMessage file;
    file.channelId = QStringLiteral("ch-order");
    file.senderUid = QStringLiteral("u1");
    file.name = QStringLiteral("big.bin");
    file.attachment.originPath = path;
    TextMessage text;
    text.channelId = QStringLiteral("ch-order");
    text.senderUid = QStringLiteral("u1");
    text.content = QStringLiteral("after the file");
    TextMessage elsewhere = text;
    elsewhere.channelId = QStringLiteral("ch-other");
    runTask(im.sendMessage(file));
    runTask(im.sendMessage(text));
    runTask(im.sendMessage(elsewhere));
    ASSERT_TRUE(waitFor([] { return calls("send_message").size() == 3; }));
    QStringList order;
    for (const Json &args : calls("send_message")) {
        order.append(QString::fromStdString(args[0][9].get<std::string>() + "/" + args[0][10].get<std::string>()));
    }
    // Sends post in the order their messages are built: nothing waits for a slow digest.
    EXPECT_LT(order.indexOf(QStringLiteral("ch-order/TEXT")), order.indexOf(QStringLiteral("ch-order/FILE")));
    EXPECT_LT(order.indexOf(QStringLiteral("ch-other/TEXT")), order.indexOf(QStringLiteral("ch-order/FILE")));
}

TEST_F(ImEngineTest, SocketPacketsFromTheEngineReachTheirPayloadStreams)
{
    QStringList account;
    QStringList person;
    QObject::connect(&im, &ImEventStreams::accountEvent, &context,
                     [&](const SocketPayload &payload) { account.append(payload->toJson()); });
    QObject::connect(&im, &ImEventStreams::personEvent, &context,
                     [&](const SocketPayload &payload) { person.append(payload->toJson()); });
    QObject::connect(&im, &ImEventStreams::areaEvent, &context,
                     [&](const SocketPayload &payload) { person.append(QStringLiteral("area ") + payload->toJson()); });
    control({{"op", "emit"},
             {"stream", "create_base_stream"},
             {"payloads", Json::array({
                              Json::array({0, R"({"deviceName":"PC","time":"5","kill":true,"restart":false})"}),
                              Json::array({21, "{}"}),                 // no member: dropped
                              Json::array({5, "not json"}),            // reported, dropped
                              Json::array({24, R"({"bindingStatus":true,"name":"n"})"}),
                              Json::array({10, R"({"area":"a1"})"}),
                          })}});
    ASSERT_TRUE(waitFor([&] { return account.size() == 2 && person.size() == 1; }));
    EXPECT_TRUE(account[0].contains(QStringLiteral("\"deviceName\":\"PC\"")));
    EXPECT_TRUE(account[1].contains(QStringLiteral("bindingStatus")));
    EXPECT_EQ(person, QStringList({R"(area {"area":"a1"})"}));
    EXPECT_EQ(reports.texts.size(), 1);
}

TEST_F(ImEngineTest, NewReplyIsPublishedOnceWithItsQuoteAfterOneRead)
{
    const Json ids = control({{"op", "seed"}, {"messages", Json::array({textSlots("ch-reply", "u2", "question")})}});
    QList<Message> comings;
    QList<Message> statuses;
    QObject::connect(&im, &ImEventStreams::messageComing, &context, [&](const Message &m) { comings.append(m); });
    QObject::connect(&im, &ImEventStreams::messageStatusChanged, &context, [&](const Message &m) { statuses.append(m); });
    reads(true);
    const Json body = {{"id", "srv-1"}, {"senderId", "u2"}, {"channelId", "ch-reply"}, {"areaId", "area-1"},
                       {"content", "answer"}, {"referencedId", ids[0]}};
    runTask(im.sdk().processWebsocketEvent(9, QString::fromStdString(body.dump())));
    ASSERT_TRUE(waitFor([&] { return comings.size() == 1; }));
    const auto *answer = comings.first().as<TextMessage>();
    ASSERT_EQ(answer->replyMessages.size(), 1);
    EXPECT_EQ(answer->replyMessages.first().as<TextMessage>()->content, "question");
    // A sentinel on the status stream: nothing about the reply came before it.
    Json sentinel = textSlots("ch-other", "u2", "sentinel");
    sentinel[0] = "sentinel";
    control({{"op", "emit"}, {"stream", "create_message_status_changed"}, {"payload", Json::array({sentinel})}});
    ASSERT_TRUE(waitFor([&] { return !statuses.isEmpty(); }));
    ASSERT_EQ(statuses.size(), 1);
    EXPECT_EQ(statuses.first().id(), "sentinel");
    EXPECT_EQ(reads(), (Json{{"fetch_bulk_referenced_messages", 1}}));
}

TEST_F(ImEngineTest, EnsureLoginSuccessGivesTheRealConnectionOutcome)
{
    auto stateChange = [](bool connected, int delayMs) {
        control({{"op", "emit"}, {"stream", "create_state_change_stream"}, {"delayMs", delayMs},
                 {"payload", Json::array({connected, connected ? "Connected" : "Disconnected", nullptr, nullptr})}});
    };
    stateChange(false, 0);
    ASSERT_TRUE(waitFor([this] { return !im.connected(); }));
    EXPECT_FALSE(runTask(ImRepository::instance().ensureLoginSuccess())); // 3 s, scaled
    stateChange(true, 10);
    EXPECT_TRUE(runTask(ImRepository::instance().ensureLoginSuccess()));
    EXPECT_TRUE(waitFor([] { return !calls("handle_socket_reconnect").isEmpty(); }));
}

TEST_F(ImEngineTest, InWebSocketModeAPushedMessageReachesMessagesComingThroughTheEngine)
{
    fake_service::FakeService service;
    ASSERT_TRUE(service.listen());
    fake_service::SocketBehaviour &socket = fake_service::installSocketBehaviour(service);
    WebsocketService &websocket = WebsocketService::instance();
    const QString url = service.webSocketUrl().toString();
    websocket.setUrlSource([url] { return url; });
    useSwitches({{QStringLiteral("ZEPH_DEV_ENABLED_WEBSOCKET"), QStringLiteral("true")}});
    restartEngine();

    QStringList arrived;
    QList<bool> network;
    QObject::connect(&im, &ImEventStreams::messageComing, &context,
                     [&](const Message &message) { arrived.append(message.as<TextMessage>()->content); });
    QObject::connect(&im, &ImEventStreams::networkStateChanged, &context,
                     [&](const NetworkChangedEvent &event) { network.append(event.status); });
    EXPECT_TRUE(runTask(ImRepository::instance().login(QStringLiteral("d1"), QStringLiteral("sig"), QStringLiteral("u1"))));
    EXPECT_TRUE(runTask(ImRepository::instance().ensureLoginSuccess()));
    ASSERT_TRUE(waitFor([&] { return network.contains(true); })); // from the WebSocket session
    ASSERT_TRUE(waitFor([] { return !calls("start_connect").isEmpty(); }));
    EXPECT_EQ(calls("start_connect").last(), Json::array({false}));

    // Packets on the engine's own base stream are ignored while the WebSocket is the source.
    QStringList account;
    QObject::connect(&im, &ImEventStreams::accountEvent, &context,
                     [&](const SocketPayload &payload) { account.append(payload->toJson()); });
    control({{"op", "emit"}, {"stream", "create_base_stream"},
             {"payload", Json::array({0, R"({"deviceName":"PC","time":"5","kill":true,"restart":false})"})}});

    socket.push(9, json_qt::Json{{"id", "srv-ws-1"}, {"senderId", "u2"}, {"channelId", "ch-ws"},
                                 {"areaId", "area-1"}, {"content", "over the socket"}});
    ASSERT_TRUE(waitFor([&] { return !arrived.isEmpty(); }));
    EXPECT_EQ(arrived, QStringList({"over the socket"}));
    // Payload packets come through the passthrough stream instead.
    socket.push(0, json_qt::Json{{"deviceName", "WS"}, {"time", "5"}, {"kill", false}, {"restart", false}});
    // A second packet on the socket is the sentinel: the first came once, the engine's never.
    socket.push(0, json_qt::Json{{"deviceName", "WS2"}, {"time", "6"}, {"kill", false}, {"restart", false}});
    ASSERT_TRUE(waitFor([&] { return account.size() >= 2; }));
    ASSERT_EQ(account.size(), 2);
    EXPECT_TRUE(account.first().contains(QStringLiteral("\"WS\"")));
    EXPECT_TRUE(account.last().contains(QStringLiteral("WS2")));

    runTask(ImRepository::instance().logout());
    websocket.setUrlSource([] { return app_api::AppUrls::websocketUrl(); });
}

} // namespace
} // namespace zeph::im_test

namespace zeph::im_test {
namespace {

TEST_F(ImEngineTest, OwnSentMessageComesBackOnceWithItsId)
{
    QList<Message> arrived;
    QObject listening;
    QObject::connect(&im, &ImEventStreams::messageComing, &listening, [&](const Message &m) { arrived.append(m); });
    TextMessage text;
    text.channelId = QStringLiteral("ch-own");
    text.senderUid = QStringLiteral("u1");
    text.content = QStringLiteral("mine");
    runTask(im.sendMessage(text));
    ASSERT_TRUE(waitFor([&] { return !arrived.isEmpty(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(arrived.size(), 1);
    EXPECT_FALSE(arrived.first().id().isEmpty());
    EXPECT_EQ(arrived.first().common().senderUid, "u1");
    EXPECT_EQ(arrived.first().state(), MessageStatus::success);
}

} // namespace
} // namespace zeph::im_test
