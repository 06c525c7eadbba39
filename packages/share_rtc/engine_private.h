#pragma once

// What the engine, the hub, the relay and the test control share.

#include "share_rtc/frame_codec.h"
#include "share_rtc/rtc_engine.h"
#include "share_rtc/share_test_control.h"
#include "share_rtc/x11_grabber.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QPromise>
#include <QTimer>
#include <QWaitCondition>
#include <QWebSocket>

#include <atomic>
#include <map>
#include <optional>
#include <set>

namespace share_rtc {

/// Lets a worker post back to an engine only while it lives: the engine clears `owner` under the
/// lock as it goes.
struct Mailbox {
    QMutex mutex;
    QObject *owner = nullptr;

    template <typename F>
    void post(F f)
    {
        QMutexLocker lock(&mutex);
        if (owner != nullptr) {
            QMetaObject::invokeMethod(owner, std::move(f), Qt::QueuedConnection);
        }
    }
};

/// A per-uid switch where the later of the all-uids call and the uid's own call wins.
struct MuteRule {
    bool all = false;
    quint64 allStamp = 0;
    std::map<qint64, std::pair<bool, quint64>> byUid;
    quint64 next = 1;

    void setAll(bool mute)
    {
        all = mute;
        allStamp = next++;
    }
    void setUid(qint64 uid, bool mute) { byUid[uid] = {mute, next++}; }
    [[nodiscard]] bool muted(qint64 uid) const
    {
        const auto it = byUid.find(uid);
        return it != byUid.end() && it->second.second > allStamp ? it->second.first : all;
    }
};

/// The X11 grabber of one engine's capture: one grab at a time (`busy`), on a worker thread,
/// because a grab waits for the X server and a busy server would hold the UI thread.
struct GrabLane {
    std::atomic<bool> busy = false;
    /// The grabber could not read this server: the engine grabs through Qt instead.
    std::atomic<bool> unavailable = false;
    std::unique_ptr<X11Grabber> grabber;  // made by the first grab, used only by the grab running
};

/// What a grab on a worker hands back to the engine's thread.
struct Grabbed {
    QImage image;
    bool gone = false;  ///< the window went away (or the scripted source did)
    std::optional<QPoint> cursor;  ///< where the pointer was, in the image's coordinates
};

/// Holds grabs on the workers while a test closes it (test control), to show that a grab that
/// waits leaves the engine's thread free.
struct GrabGate {
    std::atomic<bool> closed = false;
    QMutex mutex;
    QWaitCondition opened;
    /// Waits while the gate is closed, at most `limit` ms.
    void pass(int limit);
};
GrabGate &grabGate();

struct CaptureSource {
    bool display = true;
    qint64 id = 0;
    int screenIndex = 0;   // displays
    bool scripted = false;
};

struct RtcEngine::Private {
    RtcEngine *q = nullptr;
    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    bool initialized = false;
    bool released = false;
    RtcEngineContext context;
    QList<std::shared_ptr<RtcEngineEventHandler>> handlers;
    QList<CallRecord> calls;
    std::map<QString, int> failNext;
    test_control::FrameCounters counters;
    Json parameters = Json::object();
    ClientRoleType role = ClientRoleType::clientRoleBroadcaster;
    ChannelMediaOptions options;

    // channel
    std::optional<QString> channelId;
    qint64 uid = 0;
    bool sendAllowed = false;
    QElapsedTimer joinedFor;
    QPointer<QWebSocket> relay;
    std::shared_ptr<QPromise<void>> pendingJoin;  // a relayed join not yet answered
    quint32 relaySequence = 0;

    // sound settings (kept only)
    bool loopback = false;
    int loopbackVolume = 100;
    int playbackVolume = 100;
    bool localAudioMuted = false;
    MuteRule audio;
    MuteRule video;

    // capture
    std::optional<CaptureSource> capture;
    ScreenCaptureParameters captureParams;
    QTimer captureTimer;
    bool encodedOnce = false;
    quint32 frameIndex = 0;
    /// Frames being scaled and encoded; at most kMaxEncodes, more are dropped.
    std::shared_ptr<std::atomic<int>> encodesInFlight = std::make_shared<std::atomic<int>>(0);
    static constexpr int kMaxEncodes = 2;
    quint32 nextToPublish = 0;  // an encode that finishes after a newer one is dropped
    std::shared_ptr<std::atomic<bool>> decoderBusy = std::make_shared<std::atomic<bool>>(false);
    bool preview = false;
    /// stopPreview pauses what the local views get (the capture still runs and is sent).
    bool previewPaused = false;
    std::shared_ptr<GrabLane> grabLane = std::make_shared<GrabLane>();
    /// Raised at every start and stop of a capture: a grab that comes back for an older one is dropped.
    quint64 captureGeneration = 0;

    // views
    std::multimap<qint64, std::weak_ptr<FrameSink>> remoteViews;
    QList<std::weak_ptr<FrameSink>> localViews;

    void record(const QString &call, const Json &args);
    /// The failure the test control set for this call, if any (consumed).
    std::optional<int> takeFailure(const QString &call);
    template <typename Call>
    void emitEvent(Call call);
    void receive(qint64 fromUid, const EncodedFrame &frame);
    void tick();
    /// A grab of the current capture came back: counted, then scaled and encoded on a worker.
    void grabbed(Grabbed result);
    void stopCapture(LocalVideoStreamState state, LocalVideoStreamReason reason);
    void publish(const EncodedFrame &frame, const QImage &scaled);
    void present(std::multimap<qint64, std::weak_ptr<FrameSink>> &views, qint64 uid, const QImage &image);
    void leave(bool raiseEvent);
    /// Ends an unanswered relayed join with `code` and drops the relay without its signals.
    void abandonJoin(int code);
    QFuture<void> startCapture(const CaptureSource &source, const ScreenCaptureParameters &params);
};

/// The engines of each channel in this process.
class Hub {
public:
    static Hub &instance();
    void join(const QString &channelId, RtcEngine::Private *engine);
    void leave(const QString &channelId, RtcEngine::Private *engine);
    void publish(const QString &channelId, qint64 fromUid, const EncodedFrame &frame, const RtcEngine::Private *sender = nullptr);
    [[nodiscard]] QList<RtcEngine::Private *> members(const QString &channelId) const;

private:
    std::map<QString, QList<RtcEngine::Private *>> m_channels;
};

struct EngineAccess {
    static RtcEngine::Private &of(const RtcEngine *engine) { return *engine->d; }
};

/// Every live engine, oldest first (test control).
QList<RtcEngine *> &liveEngines();

/// What listings and captures find instead of the real sources while a test scripts them.
struct ScriptedSources {
    bool active = false;
    QList<test_control::ScriptedSource> sources;
};
ScriptedSources &scriptedSources();

/// The frames of a capture: scaled to fit `bounds` (never enlarged) and JPEG-encoded.
EncodedFrame encodeFrame(const QImage &grabbed, const SIZE &bounds, quint32 index, QImage *scaledOut);

/// Joins the room server's "screen" room of `channelId`; `onJoined(ok)` once answered.
QWebSocket *connectRelay(QObject *parent, const QUrl &url, const QString &channelId, qint64 uid, const QString &signature,
                         std::function<void(bool)> onJoined, std::function<void(qint64, const QByteArray &)> onPayload);
void sendRelayPayload(QWebSocket *socket, quint32 sequence, const QByteArray &payload);

} // namespace share_rtc
