#include "data/sdk/websocket/websocket_package_ext.h"
#include "data/sdk/websocket/websocket_service.h"
#include "data/socket/socket_payload_decoder.h"

#include "fake_service/fake_service.h"
#include "fake_service/socket_behaviour.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;
using websocket_api::ConnectState;
using test_support::processEventsFor;
using test_support::waitFor;
using zeph::WebsocketService;

namespace {

/// Stands in for the platform's connectivity results.
class FakeNetwork final : public QObject {
    Q_OBJECT
public:
    WebsocketService::NetworkSource source()
    {
        return [this](QObject *context, std::function<void(bool)> onResult) {
            ++subscriptions;
            return connect(this, &FakeNetwork::result, context, std::move(onResult));
        };
    }
    int subscriptions = 0;
Q_SIGNALS:
    void result(bool lost);
};

// Time scale 0.01: watchdog 50 ms, reconnect announcement 30 ms.
class WebsocketServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.listen());
        behaviour = &fake_service::installSocketBehaviour(service);
        const QString url = service.webSocketUrl().toString();
        socket.setEnabledSource([this] { return enabled; });
        socket.setUrlSource([url] { return url; });
        socket.setNetworkSource(fakeNetwork.source());
        socket.init();
        QObject::connect(&socket, &WebsocketService::network, &socket,
                         [this](const zeph::NetworkChangedEvent &event) { network.push_back(event.status); });
        QObject::connect(&socket, &WebsocketService::reconnect, &socket, [this](int count) { reconnects.push_back(count); });
        QObject::connect(&socket, &WebsocketService::passthrough, &socket,
                         [this](const websocket_api::WebsocketPackage &package) { passthrough.push_back(package); });
    }

    void loginAndWaitForConfirmation()
    {
        socket.login(QStringLiteral("device"), QStringLiteral("device"), QStringLiteral("sig"), QStringLiteral("u1"));
        ASSERT_TRUE(waitFor([this] { return socket.worker().state() == ConnectState::loginSuccess; }));
    }

    timing::ScopedTimeScale scale{0.01};
    bool enabled = true;
    fake_service::FakeService service;
    fake_service::SocketBehaviour *behaviour = nullptr;
    FakeNetwork fakeNetwork;
    WebsocketService socket;
    std::vector<bool> network;
    std::vector<int> reconnects;
    std::vector<websocket_api::WebsocketPackage> passthrough;
};

TEST_F(WebsocketServiceTest, WithTheSwitchOffLoginChangesNothing)
{
    enabled = false;
    socket.login(QStringLiteral("d"), QStringLiteral("d"), QStringLiteral("s"), QStringLiteral("u"));
    processEventsFor(120ms); // a connect would have shown at the service: time is what is tested
    EXPECT_EQ(socket.worker().state(), ConnectState::pending);
    EXPECT_TRUE(service.sockets().isEmpty());
    EXPECT_EQ(fakeNetwork.subscriptions, 0);
    EXPECT_TRUE(network.empty());
}

TEST_F(WebsocketServiceTest, PublishesUsableOnlyOnLoginSuccessAndStaysQuietOnTheFirstConnection)
{
    loginAndWaitForConfirmation();
    // `connecting` is set inside the worker's login, before the service subscribes.
    EXPECT_EQ(network, (std::vector<bool>{false, true})); // connected, loginSuccess
    processEventsFor(100ms); // past the announcement's delay: time is what is tested
    EXPECT_TRUE(reconnects.empty());
    EXPECT_EQ(socket.loginSuccessCount(), 1);
}

TEST_F(WebsocketServiceTest, ADropAndReloginIsAnnouncedOnceWithTheCount)
{
    loginAndWaitForConfirmation();
    behaviour->drop();
    ASSERT_TRUE(waitFor([this] { return !reconnects.empty(); }));
    processEventsFor(60ms); // past the announcement's delay: time is what is tested
    EXPECT_EQ(reconnects, std::vector<int>{2});
    EXPECT_EQ(std::count(network.begin(), network.end(), true), 2);
}

TEST_F(WebsocketServiceTest, ReloginsWithinTheDelayCoalesceIntoOneAnnouncement)
{
    loginAndWaitForConfirmation();
    behaviour->push(1, json_qt::Json{{"serverId", "s"}});
    behaviour->push(1, json_qt::Json{{"serverId", "s"}});
    ASSERT_TRUE(waitFor([this] { return !reconnects.empty(); }));
    processEventsFor(60ms); // past the announcement's delay: time is what is tested
    EXPECT_EQ(reconnects, std::vector<int>{3});
}

TEST_F(WebsocketServiceTest, LogoutCancelsAPendingAnnouncementAndLoginStartsCountingAgain)
{
    loginAndWaitForConfirmation();
    behaviour->push(1, json_qt::Json{{"serverId", "s"}});
    ASSERT_TRUE(waitFor([this] { return socket.loginSuccessCount() == 2; }));
    socket.logout();
    const std::size_t eventsAtLogout = network.size();
    processEventsFor(150ms); // past the announcement's delay: time is what is tested
    EXPECT_TRUE(reconnects.empty());
    EXPECT_EQ(network.size(), eventsAtLogout);
    EXPECT_EQ(socket.worker().state(), ConnectState::disconnected);

    network.clear();
    loginAndWaitForConfirmation();
    EXPECT_EQ(socket.loginSuccessCount(), 1);
    EXPECT_EQ(network, (std::vector<bool>{false, true})); // one subscription, not two
    EXPECT_TRUE(reconnects.empty());
}

TEST_F(WebsocketServiceTest, ALostNetworkSuspendsAndItsReturnReconnects)
{
    loginAndWaitForConfirmation();
    Q_EMIT fakeNetwork.result(true);
    EXPECT_EQ(socket.worker().state(), ConnectState::suspend);
    EXPECT_EQ(network.back(), false);
    Q_EMIT fakeNetwork.result(false);
    EXPECT_EQ(socket.worker().state(), ConnectState::disconnected);
    ASSERT_TRUE(waitFor([this] { return socket.worker().state() == ConnectState::loginSuccess; }));
    ASSERT_TRUE(waitFor([this] { return !reconnects.empty(); }));
    EXPECT_EQ(reconnects.front(), 2);
}

TEST_F(WebsocketServiceTest, HandsOnPassthroughPackages)
{
    loginAndWaitForConfirmation();
    behaviour->push(16, json_qt::Json{{"area", "a1"}});
    behaviour->push(7, json_qt::Json{{"message", "m"}});
    behaviour->push(29, json_qt::Json{{"area", "a1"}});
    ASSERT_TRUE(waitFor([this] { return passthrough.size() == 2; }));
    EXPECT_EQ(zeph::WebsocketPackageExt::parse(passthrough.front()), (zeph::BaseEvent{16, QStringLiteral(R"({"area":"a1"})")}));
    EXPECT_EQ(passthrough.back().event(), 29);
}

TEST_F(WebsocketServiceTest, EveryPushedPayloadArrivesDecodedAndABrokenOneFailsAlone)
{
    const std::pair<int, const char *> pushed[] = {
        {0, R"({"deviceName":"PC","time":"1","kill":true,"restart":false})"},
        {2, R"({"person":"p","type":"t","name":"n","avatar":"a"})"},
        {3, R"({"person":"p","type":"t","name":"n","avatar":"a"})"},
        {4, R"({"person":"p"})"},
        {5, R"({"transactionId":"t","status":"SUCCESS","endTime":"1"})"},
        {10, R"({"area":"a"})"},
        {11, R"({"area":"a","disableTo":"1"})"},
        {12, R"({"area":"a"})"},
        {13, R"({"area":"a","from":"c1","to":"c2"})"},
        {14, R"({"area":"a"})"},
        {15, R"({"area":"a","channel":"c"})"},
        {16, R"({"area":"a"})"},
        {17, R"({"area":"a","channel":"c"})"},
        {18, R"({"area":"a","name":"n","type":"TEXT","channel":"c","secret":false,"memberPublic":false,)"
             R"("textGapSecond":0,"accessible":[],"disableVoice":[],"disableText":[]})"},
        {19, R"({"persons":["u"]})"},
        {20, R"({"persons":["u"]})"},
        {22, R"({"receiver":"r","area":"a","channel":"c","sender":"s","interactionStickerIds":[]})"},
        {23, R"({"persons":["u"],"area":"a"})"},
        {24, R"({"bindingStatus":true})"},
        {25, R"({"area":"a","type":"CHANNEL_DRAG"})"},
        {26, R"({"person":"u"})"},
        {27, R"({"person":"u","type":"OFFLINE"})"},
        {28, R"({"area":"a"})"},
        {29, R"({"songStatus":"CHANNEL_SONG_PAUSE","songEndTime":""})"},
        {33, R"({"uid":"u"})"},
        {16, R"({"area":7})"}, // breaks a rule: fails to decode, the next one still arrives
        {14, R"({"area":"last"})"},
    };
    loginAndWaitForConfirmation();
    for (const auto &[event, body] : pushed) {
        behaviour->pushRaw(fake_service::SocketBehaviour::frame(event, QString::fromUtf8(body)));
    }
    ASSERT_TRUE(waitFor([&] { return passthrough.size() == std::size(pushed); }));
    int decoded = 0;
    int failed = 0;
    for (const websocket_api::WebsocketPackage &package : passthrough) {
        const zeph::BaseEvent event = zeph::WebsocketPackageExt::parse(package);
        try {
            const auto record = zeph::decodeSocketPayload(zeph::socketPackageTypeFromCode(event.code), event.data);
            decoded += record != nullptr ? 1 : 0;
        } catch (const zeph::SocketPayloadError &) {
            ++failed;
        }
    }
    EXPECT_EQ(decoded, static_cast<int>(std::size(pushed)) - 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(passthrough.back().data, QStringLiteral(R"({"area":"last"})"));
}

} // namespace

#include "websocket_service_test.moc"
