// Latency from one pushed message packet to its messagesComing event, through the stand-in
// engine library (opened from the program's folder): handed to the engine directly, and over
// the WebSocket from the test service.

#include "app_api/app_urls.h"
#include "data/sdk/repository/im_io.h"
#include "data/sdk/websocket/websocket_service.h"
#include "env_service/env_table.h"
#include "fake_service/fake_service.h"
#include "fake_service/socket_behaviour.h"
#include "websocket_api/connect_state.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

using zeph::IM;
using zeph::ImEventStreams;
using zeph::Message;

void useSwitches(bool websocket, const QString &executable)
{
    env_service::EnvMap map;
    map.set(QStringLiteral("ZEPH_DEV_ENABLED_WEBSOCKET"), websocket ? QStringLiteral("true") : QStringLiteral("false"));
    env_service::EnvTable::instance().resetForTest(map, executable);
    env_service::EnvTable::instance().ensureSync();
}

/// Runs the event loop until one message arrives (or 2 s pass, which fails the run).
bool awaitArrival(IM &im, int &arrived, int expected)
{
    if (arrived >= expected) {
        return true;
    }
    QEventLoop loop;
    QObject guard;
    QObject::connect(&im, &ImEventStreams::messageComing, &guard, [&] {
        if (arrived >= expected) {
            loop.quit();
        }
    });
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    return arrived >= expected;
}

IM &startedEngine(bool websocket, const QString &executable)
{
    useSwitches(websocket, executable);
    IM &im = IM::instance();
    QEventLoop loop;
    auto task = im.init();
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    return im;
}

QString packet(const QString &channel, int sequence)
{
    return QStringLiteral(R"({"senderId":"u2","channelId":"%1","areaId":"area-1","content":"message %2"})")
        .arg(channel)
        .arg(sequence);
}

void BM_PushToMessagesComing_Engine(benchmark::State &state)
{
    QTemporaryDir dir;
    IM &im = startedEngine(false, dir.filePath(QStringLiteral("wendro")));
    int arrived = 0;
    QObject counter;
    QObject::connect(&im, &ImEventStreams::messageComing, &counter, [&](const Message &) { ++arrived; });
    const QString channel = QStringLiteral("bench-engine-%1").arg(state.iterations());
    int sent = 0;
    for (auto _ : state) {
        auto task = im.sdk().processWebsocketEvent(9, packet(channel, sent));
        ++sent;
        if (!awaitArrival(im, arrived, sent)) {
            state.SkipWithError("a pushed message never arrived");
            break;
        }
    }
    env_service::EnvTable::instance().resetForTest();
}
BENCHMARK(BM_PushToMessagesComing_Engine)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PushToMessagesComing_WebSocket(benchmark::State &state)
{
    QTemporaryDir dir;
    fake_service::FakeService service;
    if (!service.listen()) {
        state.SkipWithError("the test service did not start");
        return;
    }
    fake_service::SocketBehaviour &socket = fake_service::installSocketBehaviour(service);
    zeph::WebsocketService &websocket = zeph::WebsocketService::instance();
    const QString url = service.webSocketUrl().toString();
    websocket.setUrlSource([url] { return url; });
    IM &im = startedEngine(true, dir.filePath(QStringLiteral("wendro")));
    {
        QEventLoop loop;
        auto login = im.login(QStringLiteral("d1"), QStringLiteral("sig"), QStringLiteral("u1"));
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (websocket.worker().state() == websocket_api::ConnectState::loginSuccess) {
                loop.quit();
            }
        });
        poll.start(5);
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (websocket.worker().state() != websocket_api::ConnectState::loginSuccess) {
        state.SkipWithError("the WebSocket did not log in");
        return;
    }
    int arrived = 0;
    QObject counter;
    QObject::connect(&im, &ImEventStreams::messageComing, &counter, [&](const Message &) { ++arrived; });
    const QString channel = QStringLiteral("bench-ws-%1").arg(state.iterations());
    int sent = 0;
    for (auto _ : state) {
        socket.push(9, *json_qt::parse(packet(channel, sent)));
        ++sent;
        if (!awaitArrival(im, arrived, sent)) {
            state.SkipWithError("a pushed message never arrived");
            break;
        }
    }
    websocket.logout();
    websocket.setUrlSource([] { return app_api::AppUrls::websocketUrl(); });
    env_service::EnvTable::instance().resetForTest();
}
BENCHMARK(BM_PushToMessagesComing_WebSocket)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
