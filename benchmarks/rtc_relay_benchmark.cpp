#include "event_wait.h"
#include "rtc_standin/audio_frames.h"
#include "rtc_standin/room_server.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using RtcRelayClock = std::chrono::steady_clock;

constexpr int kSpeakers = 10;
constexpr int kListeners = 50;
constexpr int kFramesPerSpeaker = 100;  // two seconds of audio
constexpr int kAppId = 1400000001;

qint64 nowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(RtcRelayClock::now().time_since_epoch()).count(); }

qint64 threadCpuNs()
{
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<qint64>(spent.tv_sec) * 1000000000 + spent.tv_nsec;
}

/// Runs `work` on the object's thread and waits for it.
template <typename Work>
void onThreadOf(QObject *object, Work work)
{
    QMetaObject::invokeMethod(object, work, Qt::BlockingQueuedConnection);
}

struct Client {
    std::unique_ptr<QWebSocket> socket = std::make_unique<QWebSocket>();
    bool joined = false;
};

// The room server on a thread of its own relays 20 ms frames of 10 speakers to 50 listeners (and
// to the other speakers) for two seconds. Reported: the share of frames delivered to listeners
// (target 1), the latest delivery after sending (target at most 40 ms) and the server thread's
// CPU over the wall time (target under one core).
void BM_RoomServerRelaysTenSpeakersToFiftyListeners(benchmark::State &state)
{
    QThread serverThread;
    serverThread.start();
    QObject anchor;
    anchor.moveToThread(&serverThread);
    rtc_standin::RoomServer *server = nullptr;
    onThreadOf(&anchor, [&server] {
        server = new rtc_standin::RoomServer;
        server->listen();
    });
    const QUrl url = server->url();

    std::vector<Client> clients(kSpeakers + kListeners);
    qint64 delivered = 0;
    qint64 worstNs = 0;
    for (int i = 0; i < static_cast<int>(clients.size()); ++i) {
        const QString userId = QString::number(20000 + i);
        QString signature;
        onThreadOf(server, [&] { signature = server->issueSignature(kAppId, userId, QStringLiteral("bench")); });
        Client &client = clients[static_cast<std::size_t>(i)];
        const bool listener = i >= kSpeakers;
        QObject::connect(client.socket.get(), &QWebSocket::connected, client.socket.get(), [&client, userId, signature] {
            client.socket->sendTextMessage(json_qt::dump(json_qt::Json{{"type", "join"}, {"sdkAppId", kAppId}, {"userId", userId},
                                                                          {"userSig", signature}, {"room", "bench"}}));
        });
        QObject::connect(client.socket.get(), &QWebSocket::textMessageReceived, client.socket.get(), [&client](const QString &text) {
            if (text.contains(QLatin1String("\"joined\""))) {
                client.joined = true;
            }
        });
        QObject::connect(client.socket.get(), &QWebSocket::binaryMessageReceived, client.socket.get(),
                         [listener, &delivered, &worstNs](const QByteArray &frame) {
                             const auto downlink = rtc_standin::audio::decodeDownlink(frame);
                             if (!listener || !downlink || downlink->payload.size() < 8) {
                                 return;
                             }
                             qint64 sent = 0;
                             std::memcpy(&sent, downlink->payload.constData(), sizeof sent);
                             worstNs = std::max(worstNs, nowNs() - sent);
                             ++delivered;
                         });
        client.socket->open(url);
    }
    if (!bench::runUntil([&clients] { return std::all_of(clients.begin(), clients.end(), [](const Client &c) { return c.joined; }); }, 10000)) {
        state.SkipWithError("the clients did not all join");
    }

    const qint64 expected = static_cast<qint64>(kSpeakers) * kFramesPerSpeaker * kListeners;
    // The worst of the runs.
    double deliveredShare = 1;
    double worstMs = 0;
    double cores = 0;
    for (auto _ : state) {
        delivered = 0;
        worstNs = 0;
        qint64 cpuBefore = 0;
        onThreadOf(server, [&cpuBefore] { cpuBefore = threadCpuNs(); });
        QElapsedTimer wall;
        wall.start();
        int sent = 0;
        quint32 sequence = 0;
        QTimer pace;
        pace.setTimerType(Qt::PreciseTimer);
        QObject::connect(&pace, &QTimer::timeout, [&] {
            // Frames follow the clock, as the SDK sends them.
            while (sent < kFramesPerSpeaker && sent * rtc_standin::audio::kFrameMs <= wall.elapsed()) {
                for (int i = 0; i < kSpeakers; ++i) {
                    QByteArray payload(rtc_standin::audio::kFrameBytes, '\0');
                    const qint64 stamp = nowNs();
                    std::memcpy(payload.data(), &stamp, sizeof stamp);
                    clients[static_cast<std::size_t>(i)].socket->sendBinaryMessage(rtc_standin::audio::encodeUplink(sequence, payload));
                }
                ++sequence;
                ++sent;
            }
        });
        pace.start(5);
        bench::runUntil([&] { return delivered >= expected; }, kFramesPerSpeaker * rtc_standin::audio::kFrameMs + 5000, 1);
        pace.stop();
        const qint64 elapsedNs = wall.nsecsElapsed();
        qint64 cpuAfter = 0;
        onThreadOf(server, [&cpuAfter] { cpuAfter = threadCpuNs(); });
        deliveredShare = std::min(deliveredShare, static_cast<double>(delivered) / static_cast<double>(expected));
        worstMs = std::max(worstMs, static_cast<double>(worstNs) / 1e6);
        cores = std::max(cores, static_cast<double>(cpuAfter - cpuBefore) / static_cast<double>(elapsedNs));
    }
    state.counters["delivered_share"] = deliveredShare;
    state.counters["latest_ms"] = worstMs;
    state.counters["server_cores"] = cores;
    if (deliveredShare < 1.0 || worstMs > 40.0 || cores >= 1.0) {
        std::fprintf(stderr, "relay: delivered %.4f, latest %.1f ms, server %.2f cores\n", deliveredShare, worstMs, cores);
        state.SkipWithError("the relay missed its target (every frame, none later than 40 ms, under one core)");
    }

    for (Client &client : clients) {
        client.socket->abort();
    }
    clients.clear();
    onThreadOf(server, [server] { delete server; });
    serverThread.quit();
    serverThread.wait();
}
BENCHMARK(BM_RoomServerRelaysTenSpeakersToFiftyListeners)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
