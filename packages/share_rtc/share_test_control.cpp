#include "share_rtc/share_test_control.h"

#include "share_rtc/engine_private.h"

#include <QElapsedTimer>
#include <QPainter>

namespace share_rtc::test_control {

QList<CallRecord> callLog(const RtcEngine *engine) { return EngineAccess::of(engine).calls; }

QList<CallRecord> callsNamed(const RtcEngine *engine, const QString &call)
{
    QList<CallRecord> out;
    for (const CallRecord &record : EngineAccess::of(engine).calls) {
        if (record.call == call) {
            out.append(record);
        }
    }
    return out;
}

void clearCallLog(RtcEngine *engine) { EngineAccess::of(engine).calls.clear(); }

QList<RtcEngine *> engines() { return liveEngines(); }

void failNext(RtcEngine *engine, const QString &call, int code) { EngineAccess::of(engine).failNext[call] = code; }

void setScriptedSources(const QList<ScriptedSource> &sources)
{
    scriptedSources().active = !sources.isEmpty();
    scriptedSources().sources = sources;
}

void removeScriptedSource(qint64 id)
{
    scriptedSources().sources.removeIf([id](const ScriptedSource &s) { return s.id == id; });
}

FrameCounters frameCounters(const RtcEngine *engine) { return EngineAccess::of(engine).counters; }

void captureNow(RtcEngine *engine) { EngineAccess::of(engine).tick(); }

void holdGrabs(bool hold)
{
    GrabGate &gate = grabGate();
    QMutexLocker lock(&gate.mutex);
    gate.closed.store(hold);
    if (!hold) {
        gate.opened.wakeAll();
    }
}

struct SyntheticSharer::Private {
    QString channelId;
    qint64 uid = 0;
    SIZE size;
    QTimer timer;
    QElapsedTimer clock;
    quint32 index = 0;
    quint64 sent = 0;
    QPointer<QWebSocket> relay;
    bool joined = false;

    void tick()
    {
        QImage image(size.width, size.height, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(int(index * 7 % 360), 160, 200));
        {
            // A bar that moves with each frame (no text: the test service has no fonts).
            QPainter painter(&image);
            const int bar = std::max(4, size.width / 16);
            painter.fillRect(int(index * 8 % quint32(size.width)), 0, bar, size.height, Qt::white);
        }
        EncodedFrame frame = encodeFrame(image, size, index++, nullptr);
        frame.capturedMs = clock.elapsed();
        if (relay) {
            if (joined) {
                sendRelayPayload(relay, index, encodeFramePayload(frame));
                ++sent;
            }
        } else {
            Hub::instance().publish(channelId, uid, frame);
            ++sent;
        }
    }
};

SyntheticSharer::SyntheticSharer(QString channelId, qint64 uid, SIZE size, int fps, QString relaySignature) : d(std::make_unique<Private>())
{
    d->channelId = std::move(channelId);
    d->uid = uid;
    d->size = SIZE{std::clamp(size.width, 16, kMaxFrameWidth), std::clamp(size.height, 16, kMaxFrameHeight)};
    d->clock.start();
    const QUrl url = relayServer();
    if (!url.isEmpty() && !relaySignature.isEmpty()) {
        Private *p = d.get();
        d->relay = connectRelay(
            &d->timer, url, d->channelId, uid, relaySignature, [p](bool ok) { p->joined = ok; }, [](qint64, const QByteArray &) {});
    }
    QObject::connect(&d->timer, &QTimer::timeout, &d->timer, [p = d.get()] { p->tick(); });
    d->timer.start(1000 / std::clamp(fps, 1, 60));
}

SyntheticSharer::~SyntheticSharer() = default;

quint64 SyntheticSharer::framesSent() const { return d->sent; }

} // namespace share_rtc::test_control
