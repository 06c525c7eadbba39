#include "share_rtc/engine_private.h"
#include "share_rtc/share_token.h"
#include "platform/top_level_windows.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QPainter>
#include <QPixmap>
#include <QPromise>
#include <QScreen>
#include <QThreadPool>

#include <utility>

namespace share_rtc {
namespace {

// Display ids sit above every X11 window id (29 bits), so the two kinds never meet.
constexpr qint64 kDisplayIdBase = qint64(1) << 32;
constexpr qsizetype kCallLogLimit = 4096;
// A test's closed grab gate opens by itself after this, so a fault cannot hang the test.
constexpr int kGrabGateLimitMs = 30000;

QThreadPool &workers()
{
    // Scaling, encoding and decoding; frames that find their stage busy are dropped.
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(std::max(2, QThread::idealThreadCount() / 2));
        // A frame still encoding when the application ends would meet the image plugins and
        // other statics as they are destroyed: the application waits for its stages first.
        qAddPostRoutine([] { workers().waitForDone(); });
        return p;
    }();
    return *pool;
}

QFuture<void> done()
{
    QPromise<void> promise;
    promise.start();
    promise.finish();
    return promise.future();
}

QFuture<void> failed(int code, const QString &message = {})
{
    QPromise<void> promise;
    promise.start();
    promise.setException(RtcError(code, message));
    promise.finish();
    return promise.future();
}

template <typename T>
QFuture<T> ready(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

QString tokenDigest(const QString &token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex().left(12));
}

ThumbImageBuffer bgra(const QImage &image, const SIZE &bounds)
{
    ThumbImageBuffer out;
    if (image.isNull() || bounds.width <= 0 || bounds.height <= 0) {
        return out;
    }
    const QImage fitted = image.scaled(QSize(bounds.width, bounds.height).boundedTo(image.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    // Format_ARGB32 is stored B, G, R, A on little-endian machines.
    out.width = fitted.width();
    out.height = fitted.height();
    out.buffer.reserve(qsizetype(out.width) * out.height * 4);
    for (int y = 0; y < fitted.height(); ++y) {
        out.buffer.append(reinterpret_cast<const char *>(fitted.constScanLine(y)), qsizetype(out.width) * 4);
    }
    out.length = int(out.buffer.size());
    return out;
}

/// Adds the time until it goes to the engine's UI-thread frame time.
struct UiTime {
    test_control::FrameCounters &counters;
    QElapsedTimer timer;
    explicit UiTime(test_control::FrameCounters &c) : counters(c) { timer.start(); }
    ~UiTime() { counters.uiNanos += timer.nsecsElapsed(); }
    UiTime(const UiTime &) = delete;
    UiTime &operator=(const UiTime &) = delete;
};

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

void drawCursor(QImage &image, const QPoint &at)
{
    if (!QRect(QPoint(0, 0), image.size()).contains(at)) {
        return;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPolygon arrow({at, at + QPoint(0, 16), at + QPoint(4, 12), at + QPoint(8, 19), at + QPoint(10, 18), at + QPoint(7, 11), at + QPoint(12, 11)});
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow);
}


/// A display as a listing reads it on the UI thread.
struct ListedScreen {
    QString name;
    QRect geometry;
    bool primary = false;
};

ScreenCaptureSourceInfo displayInfo(const ListedScreen &screen, qint64 id, const QImage &image, const SIZE &thumbSize)
{
    ScreenCaptureSourceInfo info;
    info.type = ScreenCaptureSourceType::screencapturesourcetypeScreen;
    info.sourceId = id;
    info.sourceName = screen.name;
    info.thumbImage = bgra(image, thumbSize);
    info.primaryMonitor = screen.primary;
    const QRect g = screen.geometry;
    info.position = Rectangle{g.x(), g.y(), g.width(), g.height()};
    info.sourceDisplayId = id;
    return info;
}

ScreenCaptureSourceInfo windowInfo(const platform::TopLevelWindow &window, const QImage &image, const SIZE &thumbSize, const SIZE &iconSize)
{
    ScreenCaptureSourceInfo info;
    info.type = ScreenCaptureSourceType::screencapturesourcetypeWindow;
    info.sourceId = qint64(window.id);
    info.sourceName = window.text;
    info.sourceTitle = window.text;
    info.processPath = window.executable.value_or(QString());
    info.thumbImage = bgra(image, thumbSize);
    info.iconImage = bgra(image, iconSize);
    info.position = Rectangle{0, 0, image.width(), image.height()};
    return info;
}

bool listable(const platform::TopLevelWindow &window) { return window.visible && !window.text.trimmed().isEmpty(); }

/// Displays, then (`withWindows`) titled visible windows, each with the thumbnail its grab gives.
template<typename GrabDisplay, typename GrabWindow>
QList<ScreenCaptureSourceInfo> listSources(const QList<ListedScreen> &screens, const SIZE &thumbSize, const SIZE &iconSize,
                                           bool withWindows, GrabDisplay grabDisplay, GrabWindow grabWindow)
{
    QList<ScreenCaptureSourceInfo> out;
    for (int i = 0; i < screens.size(); ++i) {
        out.append(displayInfo(screens.at(i), kDisplayIdBase + i, grabDisplay(i, screens.at(i)), thumbSize));
    }
    if (withWindows) {
        platform::X11TopLevelWindows windows;
        for (const platform::TopLevelWindow &window : windows.list()) {
            if (listable(window)) {
                out.append(windowInfo(window, grabWindow(window.id), thumbSize, iconSize));
            }
        }
    }
    return out;
}

/// Through X shared memory (any thread).
QList<ScreenCaptureSourceInfo> listThroughGrabber(X11Grabber &grabber, const QList<ListedScreen> &screens, const SIZE &thumbSize, const SIZE &iconSize)
{
    bool gone = false;
    return listSources(
        screens, thumbSize, iconSize, true,
        [&](int, const ListedScreen &screen) { return grabber.grab(0, screen.geometry, &gone); },
        [&](quint64 window) { return grabber.grab(window, QRect(), &gone); });
}

/// Through Qt's grabs, which only the UI thread may make.
QList<ScreenCaptureSourceInfo> listThroughQt(const QList<ListedScreen> &screens, const SIZE &thumbSize, const SIZE &iconSize, bool withWindows)
{
    const QList<QScreen *> all = QGuiApplication::screens();
    QScreen *primary = QGuiApplication::primaryScreen();
    return listSources(
        screens, thumbSize, iconSize, withWindows,
        [&](int i, const ListedScreen &) { return i < all.size() ? all.at(i)->grabWindow(0).toImage() : QImage(); },
        [&](quint64 window) { return primary != nullptr ? primary->grabWindow(WId(window)).toImage() : QImage(); });
}

} // namespace

QList<RtcEngine *> &liveEngines()
{
    static QList<RtcEngine *> engines;
    return engines;
}

ScriptedSources &scriptedSources()
{
    static ScriptedSources sources;
    return sources;
}

EncodedFrame encodeFrame(const QImage &grabbed, const SIZE &bounds, quint32 index, QImage *scaledOut)
{
    QSize target = grabbed.size();
    const QSize box(std::max(1, bounds.width), std::max(1, bounds.height));
    if (target.width() > box.width() || target.height() > box.height()) {
        target = target.scaled(box, Qt::KeepAspectRatio);
    }
    QImage scaled = target == grabbed.size() ? grabbed : grabbed.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled = scaled.convertToFormat(QImage::Format_RGB32);
    EncodedFrame frame;
    frame.index = index;
    frame.width = scaled.width();
    frame.height = scaled.height();
    QBuffer buffer(&frame.jpeg);
    buffer.open(QIODevice::WriteOnly);
    scaled.save(&buffer, "JPG", 70);
    if (scaledOut != nullptr) {
        *scaledOut = std::move(scaled);
    }
    return frame;
}

// ---- FrameSink ----

struct FrameSink::Private {
    mutable QMutex mutex;
    QImage latest;
    quint64 count = 0;
};

FrameSink::FrameSink(QObject *parent) : QObject(parent), d(std::make_unique<Private>()) {}
FrameSink::~FrameSink() = default;

QImage FrameSink::latestImage() const
{
    QMutexLocker lock(&d->mutex);
    return d->latest;
}

quint64 FrameSink::frameCount() const
{
    QMutexLocker lock(&d->mutex);
    return d->count;
}

void FrameSink::present(const QImage &image)
{
    {
        QMutexLocker lock(&d->mutex);
        d->latest = image;
        ++d->count;
    }
    if (QThread::currentThread() == thread()) {
        Q_EMIT frameArrived();
    } else {
        QMetaObject::invokeMethod(this, [this] { Q_EMIT frameArrived(); }, Qt::QueuedConnection);
    }
}

// ---- Hub ----

Hub &Hub::instance()
{
    static Hub hub;
    return hub;
}

void Hub::join(const QString &channelId, RtcEngine::Private *engine)
{
    auto &members = m_channels[channelId];
    if (!members.contains(engine)) {
        members.append(engine);
    }
}

void Hub::leave(const QString &channelId, RtcEngine::Private *engine)
{
    const auto it = m_channels.find(channelId);
    if (it == m_channels.end()) {
        return;
    }
    it->second.removeAll(engine);
    if (it->second.isEmpty()) {
        m_channels.erase(it);
    }
}

void Hub::publish(const QString &channelId, qint64 fromUid, const EncodedFrame &frame, const RtcEngine::Private *sender)
{
    const auto it = m_channels.find(channelId);
    if (it == m_channels.end()) {
        return;
    }
    const QList<RtcEngine::Private *> members = it->second;
    for (RtcEngine::Private *member : members) {
        if (member != sender && !member->relay) {
            member->receive(fromUid, frame);
        }
    }
}

QList<RtcEngine::Private *> Hub::members(const QString &channelId) const
{
    const auto it = m_channels.find(channelId);
    return it == m_channels.end() ? QList<RtcEngine::Private *>() : it->second;
}

// ---- Private ----

void RtcEngine::Private::record(const QString &call, const Json &args)
{
    // Only tests read the call log (they set SHARE_RTC_CALL_LOG); a client keeps none, and a
    // long test only the recent calls.
    if (!qEnvironmentVariableIsSet("SHARE_RTC_CALL_LOG")) {
        return;
    }
    calls.append(CallRecord{call, args});
    if (calls.size() > kCallLogLimit) {
        calls.remove(0, kCallLogLimit / 2);
    }
}

std::optional<int> RtcEngine::Private::takeFailure(const QString &call)
{
    const auto it = failNext.find(call);
    if (it == failNext.end()) {
        return std::nullopt;
    }
    const int code = it->second;
    failNext.erase(it);
    return code;
}

template <typename Call>
void RtcEngine::Private::emitEvent(Call call)
{
    QMetaObject::invokeMethod(
        q,
        [this, call = std::move(call)] {
            // Copies: a handler may unregister itself or others.
            const QList<std::shared_ptr<RtcEngineEventHandler>> current = handlers;
            for (const auto &handler : current) {
                call(*handler);
            }
        },
        Qt::QueuedConnection);
}

void RtcEngine::Private::present(std::multimap<qint64, std::weak_ptr<FrameSink>> &views, qint64 uid, const QImage &image)
{
    auto [begin, end] = views.equal_range(uid);
    for (auto it = begin; it != end;) {
        if (auto sink = it->second.lock()) {
            sink->present(image);
            ++it;
        } else {
            it = views.erase(it);
        }
    }
}

void RtcEngine::Private::receive(qint64 fromUid, const EncodedFrame &frame)
{
    ++counters.received;
    if (video.muted(fromUid) || remoteViews.count(fromUid) == 0) {
        return;
    }
    if (decoderBusy->exchange(true)) {
        ++counters.receiveDropped;
        return;
    }
    workers().start([frame, fromUid, busy = decoderBusy, box = mailbox] {
        QImage image = decodeFrameImage(frame);
        busy->store(false);
        box->post([box, fromUid, image = std::move(image)] {
            auto *engine = qobject_cast<RtcEngine *>(box->owner);
            if (engine == nullptr) {
                return;
            }
            Private &p = EngineAccess::of(engine);
            UiTime timing(p.counters);
            if (image.isNull()) {
                ++p.counters.undecodable;
                return;
            }
            if (p.video.muted(fromUid)) {
                return;
            }
            ++p.counters.shown;
            p.present(p.remoteViews, fromUid, image);
        });
    });
}

void RtcEngine::Private::publish(const EncodedFrame &frame, const QImage &scaled)
{
    ++counters.sent;
    for (auto it = localViews.begin(); it != localViews.end();) {
        if (auto sink = it->lock()) {
            if (!previewPaused) {
                sink->present(scaled);
            }
            ++it;
        } else {
            it = localViews.erase(it);
        }
    }
    if (!channelId || !sendAllowed) {
        return;
    }
    // Engines of this process that joined without the relay see the frame too.
    Hub::instance().publish(*channelId, uid, frame, this);
    if (relay) {
        sendRelayPayload(relay, relaySequence++, encodeFramePayload(frame));
    }
}

GrabGate &grabGate()
{
    static GrabGate gate;
    return gate;
}

void GrabGate::pass(int limit)
{
    if (!closed.load()) {
        return;
    }
    QMutexLocker lock(&mutex);
    const QDeadlineTimer deadline(limit);
    while (closed.load() && !deadline.hasExpired()) {
        opened.wait(&mutex, deadline);
    }
}

void RtcEngine::Private::tick()
{
    if (!capture) {
        return;
    }
    UiTime timing(counters);
    // Grabs wait for the X server (tens of milliseconds for a large display, more while the
    // server is busy), so they run on a worker and come back queued.
    const auto handBack = [box = mailbox, generation = captureGeneration](Grabbed result) {
        box->post([box, generation, result = std::move(result)] {
            auto *engine = qobject_cast<RtcEngine *>(box->owner);
            if (engine == nullptr) {
                return;
            }
            Private &p = EngineAccess::of(engine);
            if (!p.capture || p.captureGeneration != generation) {
                return;
            }
            UiTime timing(p.counters);
            p.grabbed(result);
        });
    };
    const bool withCursor = captureParams.captureMouseCursor && capture->display;
    if (capture->scripted) {
        const auto &scripted = scriptedSources().sources;
        const auto it = std::find_if(scripted.begin(), scripted.end(), [this](const auto &s) { return s.id == capture->id; });
        const QImage image = it != scripted.end() ? it->image : QImage();
        if (grabLane->busy.exchange(true)) {
            return;  // the last grab has not come back yet
        }
        // A scripted display carries the pointer as a real one does (no server to ask: Qt's).
        std::optional<QPoint> cursor;
        if (withCursor) {
            cursor = QCursor::pos();
        }
        workers().start([image, cursor, lane = grabLane, handBack] {
            grabGate().pass(kGrabGateLimitMs);
            Grabbed result;
            result.image = image;
            result.gone = image.isNull();
            result.cursor = cursor;
            lane->busy.store(false);
            handBack(std::move(result));
        });
        return;
    }
    QScreen *screen = nullptr;
    QPoint cursorOrigin;
    if (capture->display) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        screen = capture->screenIndex < screens.size() ? screens.at(capture->screenIndex) : nullptr;
        cursorOrigin = screen != nullptr ? screen->geometry().topLeft() : QPoint();
    } else {
        screen = QGuiApplication::primaryScreen();
    }
    if (onX11() && !grabLane->unavailable.load()) {
        if (capture->display && screen == nullptr) {
            stopCapture(LocalVideoStreamState::localVideoStreamStateFailed, LocalVideoStreamReason::localVideoStreamReasonScreenCaptureFailure);
            return;
        }
        if (grabLane->busy.exchange(true)) {
            return;  // the last grab has not come back yet
        }
        const quint64 window = capture->display ? 0 : quint64(capture->id);
        const QRect area = capture->display ? screen->geometry() : QRect();
        workers().start([lane = grabLane, window, area, withCursor, cursorOrigin, handBack] {
            grabGate().pass(kGrabGateLimitMs);
            if (!lane->grabber) {
                lane->grabber = std::make_unique<X11Grabber>();
            }
            Grabbed result;
            if (lane->grabber->available()) {
                result.image = lane->grabber->grab(window, area, &result.gone);
                if (!result.image.isNull() && withCursor) {
                    if (const std::optional<QPoint> at = lane->grabber->pointer()) {
                        result.cursor = *at - cursorOrigin;
                    }
                }
            }
            if (result.image.isNull() && !result.gone) {
                lane->unavailable.store(true);  // the engine grabs through Qt from now on
            }
            lane->busy.store(false);
            handBack(std::move(result));
        });
        return;
    }
    // Off X11, or a server the grabber cannot read: through Qt, which grabs on this thread only.
    Grabbed result;
    if (screen != nullptr) {
        result.image = screen->grabWindow(capture->display ? 0 : WId(capture->id)).toImage();
    }
    result.gone = result.image.isNull();
    if (!result.image.isNull() && withCursor) {
        result.cursor = QCursor::pos() - cursorOrigin;
    }
    grabbed(std::move(result));
}

void RtcEngine::Private::grabbed(Grabbed result)
{
    if (result.image.isNull()) {
        if (!result.gone && !capture->scripted && grabLane->unavailable.load()) {
            tick();  // the grabber gave up on this server: through Qt at once
            return;
        }
        // The window went away (or the display did).
        stopCapture(LocalVideoStreamState::localVideoStreamStateFailed,
                    capture->display ? LocalVideoStreamReason::localVideoStreamReasonScreenCaptureFailure
                                     : LocalVideoStreamReason::localVideoStreamReasonScreenCaptureWindowClosed);
        return;
    }
    ++counters.captured;
    if (encodesInFlight->fetch_add(1) >= kMaxEncodes) {
        encodesInFlight->fetch_sub(1);
        ++counters.dropped;
        return;
    }
    const SIZE bounds = captureParams.dimensions;
    const quint32 index = frameIndex++;
    workers().start([image = std::move(result.image), cursor = result.cursor, bounds, index, inFlight = encodesInFlight, box = mailbox]() mutable {
        if (cursor) {
            image = image.convertToFormat(QImage::Format_RGB32);
            drawCursor(image, *cursor);
        }
        QImage scaled;
        EncodedFrame frame = encodeFrame(image, bounds, index, &scaled);
        inFlight->fetch_sub(1);
        box->post([box, frame = std::move(frame), scaled = std::move(scaled)] {
            auto *engine = qobject_cast<RtcEngine *>(box->owner);
            if (engine == nullptr) {
                return;
            }
            Private &p = EngineAccess::of(engine);
            UiTime timing(p.counters);
            if (!p.capture) {
                return;
            }
            if (frame.index < p.nextToPublish) {
                ++p.counters.dropped;
                return;
            }
            p.nextToPublish = frame.index + 1;
            if (!p.encodedOnce) {
                p.encodedOnce = true;
                p.emitEvent([](RtcEngineEventHandler &h) {
                    if (h.onLocalVideoStateChanged) {
                        h.onLocalVideoStateChanged(VideoSourceType::videoSourceScreenPrimary, LocalVideoStreamState::localVideoStreamStateEncoding,
                                                   LocalVideoStreamReason::localVideoStreamReasonOk);
                    }
                });
            }
            p.publish(frame, scaled);
        });
    });
}

void RtcEngine::Private::stopCapture(LocalVideoStreamState state, LocalVideoStreamReason reason)
{
    if (!capture) {
        return;
    }
    capture.reset();
    ++captureGeneration;
    captureTimer.stop();
    encodedOnce = false;
    emitEvent([state, reason](RtcEngineEventHandler &h) {
        if (h.onLocalVideoStateChanged) {
            h.onLocalVideoStateChanged(VideoSourceType::videoSourceScreenPrimary, state, reason);
        }
    });
}

void RtcEngine::Private::abandonJoin(int code)
{
    if (pendingJoin) {
        const std::shared_ptr<QPromise<void>> promise = std::exchange(pendingJoin, nullptr);
        promise->setException(RtcError(code, QStringLiteral("the join was abandoned")));
        promise->finish();
    }
}

void RtcEngine::Private::leave(bool raiseEvent)
{
    abandonJoin(error::kNotInChannel);
    if (!channelId) {
        return;
    }
    const QString channel = *channelId;
    const RtcConnection connection{channel, uid};
    RtcStats stats;
    stats.duration = int(joinedFor.elapsed() / 1000);
    Hub::instance().leave(channel, this);
    for (RtcEngine::Private *other : Hub::instance().members(channel)) {
        other->emitEvent([channel, ouid = uid, oconn = RtcConnection{channel, other->uid}](RtcEngineEventHandler &h) {
            if (h.onUserOffline) {
                h.onUserOffline(oconn, ouid, UserOfflineReasonType::userOfflineQuit);
            }
        });
    }
    if (relay) {
        relay->disconnect();
        relay->sendTextMessage(QStringLiteral(R"({"type":"leave"})"));
        relay->close();
        relay->deleteLater();
        relay = nullptr;
    }
    channelId.reset();
    sendAllowed = false;
    if (raiseEvent) {
        emitEvent([connection, stats](RtcEngineEventHandler &h) {
            if (h.onLeaveChannel) {
                h.onLeaveChannel(connection, stats);
            }
        });
    }
}

// ---- RtcEngine ----

RtcEngine::RtcEngine() : d(std::make_unique<Private>())
{
    d->q = this;
    d->mailbox->owner = this;
    d->captureTimer.setTimerType(Qt::PreciseTimer);
    connect(&d->captureTimer, &QTimer::timeout, this, [this] { d->tick(); });
    liveEngines().append(this);
}

RtcEngine::~RtcEngine()
{
    {
        QMutexLocker lock(&d->mailbox->mutex);
        d->mailbox->owner = nullptr;
    }
    d->abandonJoin(error::kNotInitialized);
    if (d->relay) {
        // Its signals reach into this engine: none may arrive while it goes.
        d->relay->disconnect();
        delete d->relay;
    }
    if (d->channelId) {
        Hub::instance().leave(*d->channelId, d.get());
    }
    liveEngines().removeAll(this);
}

std::shared_ptr<RtcEngine> createAgoraRtcEngine() { return std::shared_ptr<RtcEngine>(new RtcEngine()); }

#define SHARE_RTC_GUARD(name, args)                        \
    d->record(QStringLiteral(name), args);                 \
    if (d->released) {                                     \
        return failed(error::kNotInitialized);             \
    }                                                      \
    if (const auto code = d->takeFailure(QStringLiteral(name))) { \
        return failed(*code);                              \
    }

QFuture<void> RtcEngine::initialize(const RtcEngineContext &context)
{
    SHARE_RTC_GUARD("initialize", context.toJson());
    d->context = context;
    d->initialized = true;
    return done();
}

QFuture<void> RtcEngine::release(bool sync)
{
    d->record(QStringLiteral("release"), Json{{"sync", sync}});
    if (d->released) {
        return done();
    }
    if (const auto code = d->takeFailure(QStringLiteral("release"))) {
        return failed(*code);
    }
    d->stopCapture(LocalVideoStreamState::localVideoStreamStateStopped, LocalVideoStreamReason::localVideoStreamReasonOk);
    d->leave(false);
    d->preview = false;
    d->previewPaused = false;
    d->released = true;
    return done();
}

void RtcEngine::registerEventHandler(const std::shared_ptr<RtcEngineEventHandler> &handler)
{
    d->record(QStringLiteral("registerEventHandler"), Json::object());
    if (handler && !d->handlers.contains(handler)) {
        d->handlers.append(handler);
    }
}

void RtcEngine::unregisterEventHandler(const std::shared_ptr<RtcEngineEventHandler> &handler)
{
    d->record(QStringLiteral("unregisterEventHandler"), Json::object());
    d->handlers.removeAll(handler);
}

QFuture<void> RtcEngine::setAudioProfile(AudioProfileType profile, AudioScenarioType scenario)
{
    SHARE_RTC_GUARD("setAudioProfile", (Json{{"profile", int(profile)}, {"scenario", int(scenario)}}));
    return done();
}

QFuture<void> RtcEngine::setScreenCaptureScenario(ScreenScenarioType scenario)
{
    SHARE_RTC_GUARD("setScreenCaptureScenario", (Json{{"scenario", int(scenario)}}));
    return done();
}

QFuture<void> RtcEngine::setClientRole(ClientRoleType role)
{
    SHARE_RTC_GUARD("setClientRole", (Json{{"role", int(role)}}));
    d->role = role;
    return done();
}

QFuture<void> RtcEngine::setParameters(const QString &parameters)
{
    SHARE_RTC_GUARD("setParameters", (Json{{"parameters", parameters.toStdString()}}));
    const QJsonDocument document = QJsonDocument::fromJson(parameters.toUtf8());
    if (!document.isObject()) {
        return failed(error::kInvalidArgument, QStringLiteral("parameters are not a JSON object"));
    }
    const Json parsed = Json::parse(parameters.toStdString(), nullptr, false);
    if (parsed.is_object()) {
        for (auto it = parsed.begin(); it != parsed.end(); ++it) {
            d->parameters[it.key()] = it.value();
        }
    }
    return done();
}

QFuture<void> RtcEngine::joinChannel(const QString &token, const QString &channelId, qint64 uid, const ChannelMediaOptions &options)
{
    const std::optional<ShareToken> parsed = parseShareToken(token);
    // The token itself never reaches the record: its role and a short digest tell tests which one came.
    SHARE_RTC_GUARD("joinChannel", (Json{{"token", "<hidden>"},
                                         {"tokenRole", parsed ? (parsed->send ? "SEND" : "RECEIVE") : ""},
                                         {"tokenDigest", tokenDigest(token).toStdString()},
                                         {"channelId", channelId.toStdString()},
                                         {"uid", uid},
                                         {"options", options.toJson()}}));
    if (!d->initialized) {
        return failed(error::kNotInitialized);
    }
    if (channelId.isEmpty()) {
        return failed(error::kInvalidArgument, QStringLiteral("empty channel id"));
    }
    if (!parsed) {
        return failed(error::kInvalidToken);
    }
    if (d->channelId) {
        d->leave(true);
    }
    d->options = options;
    d->channelId = channelId;
    d->uid = uid;
    d->sendAllowed = parsed->send;
    d->joinedFor.start();
    const auto joined = [this, channelId, uid] {
        const RtcConnection connection{channelId, uid};
        d->emitEvent([connection](RtcEngineEventHandler &h) {
            if (h.onJoinChannelSuccess) {
                h.onJoinChannelSuccess(connection, 0);
            }
        });
        d->emitEvent([uid](RtcEngineEventHandler &h) {
            if (h.onLocalUserRegistered) {
                h.onLocalUserRegistered(uid, QString::number(uid));
            }
        });
    };
    const QUrl relayUrl = relayServer();
    if (relayUrl.isEmpty() || parsed->relaySignature.isEmpty()) {
        for (RtcEngine::Private *other : Hub::instance().members(channelId)) {
            const RtcConnection theirs{channelId, other->uid};
            other->emitEvent([theirs, uid](RtcEngineEventHandler &h) {
                if (h.onUserJoined) {
                    h.onUserJoined(theirs, uid, 0);
                }
            });
        }
        Hub::instance().join(channelId, d.get());
        joined();
        return done();
    }
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    d->pendingJoin = promise;
    Hub::instance().join(channelId, d.get());
    d->relay = connectRelay(
        this, relayUrl, channelId, uid, parsed->relaySignature,
        [this, promise, joined, channelId](bool ok) {
            if (d->pendingJoin != promise) {
                return;  // abandoned: already answered
            }
            d->pendingJoin.reset();
            if (ok) {
                joined();
            } else {
                if (d->channelId == channelId) {
                    Hub::instance().leave(channelId, d.get());
                    d->channelId.reset();
                    d->sendAllowed = false;
                }
                if (d->relay) {
                    d->relay->disconnect();
                    d->relay->deleteLater();
                    d->relay = nullptr;
                }
                promise->setException(RtcError(error::kRefused, QStringLiteral("the relay refused the join")));
            }
            promise->finish();
        },
        [this](qint64 from, const QByteArray &payload) {
            const std::optional<EncodedFrame> frame = decodeFramePayload(payload);
            if (!frame) {
                ++d->counters.received;
                ++d->counters.undecodable;
                return;
            }
            d->receive(from, *frame);
        });
    connect(d->relay, &QWebSocket::disconnected, this, [this, socket = d->relay.data()] {
        // A broken relay after the join: the channel stays, but nothing more comes or goes.
        if (d->pendingJoin || d->relay != socket) {
            return;
        }
        d->relay->disconnect();
        d->relay->deleteLater();
        d->relay = nullptr;
        d->emitEvent([](RtcEngineEventHandler &h) {
            if (h.onError) {
                h.onError(ErrorCodeType::errConnectionLost, QStringLiteral("the relay connection was lost"));
            }
        });
    });
    return future;
}

QFuture<void> RtcEngine::leaveChannel()
{
    SHARE_RTC_GUARD("leaveChannel", Json::object());
    if (d->channelId) {
        d->leave(true);
    }
    return done();
}

QFuture<void> RtcEngine::updateChannelMediaOptions(const ChannelMediaOptions &options)
{
    SHARE_RTC_GUARD("updateChannelMediaOptions", (Json{{"options", options.toJson()}}));
    d->options = options;
    return done();
}

QFuture<void> RtcEngine::muteAllRemoteAudioStreams(bool mute)
{
    SHARE_RTC_GUARD("muteAllRemoteAudioStreams", (Json{{"mute", mute}}));
    d->audio.setAll(mute);
    return done();
}

QFuture<void> RtcEngine::muteAllRemoteVideoStreams(bool mute)
{
    SHARE_RTC_GUARD("muteAllRemoteVideoStreams", (Json{{"mute", mute}}));
    d->video.setAll(mute);
    return done();
}

QFuture<void> RtcEngine::muteRemoteAudioStream(qint64 uid, bool mute)
{
    SHARE_RTC_GUARD("muteRemoteAudioStream", (Json{{"uid", uid}, {"mute", mute}}));
    d->audio.setUid(uid, mute);
    return done();
}

QFuture<void> RtcEngine::muteRemoteVideoStream(qint64 uid, bool mute)
{
    SHARE_RTC_GUARD("muteRemoteVideoStream", (Json{{"uid", uid}, {"mute", mute}}));
    d->video.setUid(uid, mute);
    return done();
}

QFuture<void> RtcEngine::muteLocalAudioStream(bool mute)
{
    SHARE_RTC_GUARD("muteLocalAudioStream", (Json{{"mute", mute}}));
    d->localAudioMuted = mute;
    return done();
}

QFuture<void> RtcEngine::adjustLoopbackSignalVolume(int volume)
{
    SHARE_RTC_GUARD("adjustLoopbackSignalVolume", (Json{{"volume", volume}}));
    if (volume < 0 || volume > 100) {
        return failed(error::kInvalidArgument, QStringLiteral("volume out of 0..100"));
    }
    d->loopbackVolume = volume;
    return done();
}

QFuture<void> RtcEngine::adjustPlaybackSignalVolume(int volume)
{
    SHARE_RTC_GUARD("adjustPlaybackSignalVolume", (Json{{"volume", volume}}));
    if (volume < 0 || volume > 200) {
        return failed(error::kInvalidArgument, QStringLiteral("volume out of 0..200"));
    }
    d->playbackVolume = volume;
    return done();
}

QFuture<void> RtcEngine::enableLoopbackRecording(bool enabled, const QString &deviceName)
{
    SHARE_RTC_GUARD("enableLoopbackRecording", (Json{{"enabled", enabled}, {"deviceName", deviceName.toStdString()}}));
    d->loopback = enabled;
    return done();
}

QFuture<QList<ScreenCaptureSourceInfo>> RtcEngine::getScreenCaptureSources(const SIZE &thumbSize, const SIZE &iconSize, bool includeScreen)
{
    d->record(QStringLiteral("getScreenCaptureSources"), Json{{"thumbSize", Json{{"width", thumbSize.width}, {"height", thumbSize.height}}},
                                                             {"iconSize", Json{{"width", iconSize.width}, {"height", iconSize.height}}},
                                                             {"includeScreen", includeScreen}});
    const auto fail = [](int code) {
        QPromise<QList<ScreenCaptureSourceInfo>> promise;
        promise.start();
        promise.setException(RtcError(code));
        promise.finish();
        return promise.future();
    };
    if (d->released || !d->initialized) {
        return fail(error::kNotInitialized);
    }
    if (const auto code = d->takeFailure(QStringLiteral("getScreenCaptureSources"))) {
        return fail(*code);
    }
    QList<ScreenCaptureSourceInfo> out;
    if (scriptedSources().active) {
        for (const test_control::ScriptedSource &s : scriptedSources().sources) {
            const bool display = s.type == ScreenCaptureSourceType::screencapturesourcetypeScreen;
            if (display && !includeScreen) {
                continue;
            }
            ScreenCaptureSourceInfo info;
            info.type = s.type;
            info.sourceId = s.id;
            info.sourceName = s.name;
            info.sourceTitle = display ? QString() : s.name;
            info.processPath = s.processPath;
            info.thumbImage = bgra(s.image, thumbSize);
            info.iconImage = display ? ThumbImageBuffer{} : bgra(s.image, iconSize);
            info.position = Rectangle{0, 0, s.image.width(), s.image.height()};
            out.append(info);
        }
        return ready(out);
    }
    QList<ListedScreen> screens;
    const QList<QScreen *> all = QGuiApplication::screens();
    for (int i = 0; i < all.size() && includeScreen; ++i) {
        screens.append(ListedScreen{all.at(i)->name(), all.at(i)->geometry(), all.at(i) == QGuiApplication::primaryScreen()});
    }
    if (!onX11()) {
        return ready(listThroughQt(screens, thumbSize, iconSize, false));
    }
    // The thumbnails are grabs of every display and window: on a worker, as a capture's are.
    auto promise = std::make_shared<QPromise<QList<ScreenCaptureSourceInfo>>>();
    promise->start();
    QFuture<QList<ScreenCaptureSourceInfo>> future = promise->future();
    workers().start([promise, screens, thumbSize, iconSize] {
        X11Grabber grabber;
        if (grabber.available()) {
            promise->addResult(listThroughGrabber(grabber, screens, thumbSize, iconSize));
            promise->finish();
            return;
        }
        // A server the grabber cannot read: through Qt, on the UI thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [promise, screens, thumbSize, iconSize] {
                promise->addResult(listThroughQt(screens, thumbSize, iconSize, true));
                promise->finish();
            },
            Qt::QueuedConnection);
    });
    return future;
}

QFuture<void> RtcEngine::startScreenCaptureByDisplayId(qint64 displayId, const Rectangle &regionRect, const ScreenCaptureParameters &captureParams)
{
    SHARE_RTC_GUARD("startScreenCaptureByDisplayId",
                    (Json{{"displayId", displayId},
                          {"regionRect", Json{{"x", regionRect.x}, {"y", regionRect.y}, {"width", regionRect.width}, {"height", regionRect.height}}},
                          {"captureParams", captureParams.toJson()}}));
    if (!d->initialized) {
        return failed(error::kNotInitialized);
    }
    CaptureSource source;
    source.display = true;
    source.id = displayId;
    if (scriptedSources().active) {
        const auto &s = scriptedSources().sources;
        if (std::none_of(s.begin(), s.end(), [displayId](const auto &x) { return x.id == displayId; })) {
            return failed(error::kInvalidArgument, QStringLiteral("no such display"));
        }
        source.scripted = true;
    } else {
        const qint64 index = displayId - kDisplayIdBase;
        if (index < 0 || index >= QGuiApplication::screens().size()) {
            return failed(error::kInvalidArgument, QStringLiteral("no such display"));
        }
        source.screenIndex = int(index);
    }
    return d->startCapture(source, captureParams);
}

QFuture<void> RtcEngine::startScreenCaptureByWindowId(qint64 windowId, const Rectangle &regionRect, const ScreenCaptureParameters &captureParams)
{
    SHARE_RTC_GUARD("startScreenCaptureByWindowId",
                    (Json{{"windowId", windowId},
                          {"regionRect", Json{{"x", regionRect.x}, {"y", regionRect.y}, {"width", regionRect.width}, {"height", regionRect.height}}},
                          {"captureParams", captureParams.toJson()}}));
    if (!d->initialized) {
        return failed(error::kNotInitialized);
    }
    CaptureSource source;
    source.display = false;
    source.id = windowId;
    source.scripted = scriptedSources().active;
    return d->startCapture(source, captureParams);
}

QFuture<void> RtcEngine::Private::startCapture(const CaptureSource &source, const ScreenCaptureParameters &params)
{
    Private *d = this;
    if (params.frameRate <= 0 || params.frameRate > 60 || params.dimensions.width <= 0 || params.dimensions.height <= 0) {
        return failed(error::kInvalidArgument, QStringLiteral("capture parameters out of range"));
    }
    d->stopCapture(LocalVideoStreamState::localVideoStreamStateStopped, LocalVideoStreamReason::localVideoStreamReasonOk);
    if (d->channelId && !d->sendAllowed) {
        // Joined with a watcher's token: the engine may not publish.
        d->emitEvent([](RtcEngineEventHandler &h) {
            if (h.onLocalVideoStateChanged) {
                h.onLocalVideoStateChanged(VideoSourceType::videoSourceScreenPrimary, LocalVideoStreamState::localVideoStreamStateFailed,
                                           LocalVideoStreamReason::localVideoStreamReasonNoPermission);
            }
        });
        return done();
    }
    SIZE bounds = params.dimensions;
    bounds.width = std::min(bounds.width, kMaxFrameWidth);
    bounds.height = std::min(bounds.height, kMaxFrameHeight);
    d->captureParams = params;
    d->captureParams.dimensions = bounds;
    d->capture = source;
    ++d->captureGeneration;
    d->encodedOnce = false;
    d->emitEvent([](RtcEngineEventHandler &h) {
        if (h.onLocalVideoStateChanged) {
            h.onLocalVideoStateChanged(VideoSourceType::videoSourceScreenPrimary, LocalVideoStreamState::localVideoStreamStateCapturing,
                                       LocalVideoStreamReason::localVideoStreamReasonOk);
        }
    });
    d->captureTimer.start(std::max(1, 1000 / params.frameRate));
    QMetaObject::invokeMethod(q, [d] { d->tick(); }, Qt::QueuedConnection);
    return done();
}

QFuture<void> RtcEngine::stopScreenCapture()
{
    SHARE_RTC_GUARD("stopScreenCapture", Json::object());
    d->stopCapture(LocalVideoStreamState::localVideoStreamStateStopped, LocalVideoStreamReason::localVideoStreamReasonOk);
    return done();
}

QFuture<void> RtcEngine::startPreview(VideoSourceType source)
{
    SHARE_RTC_GUARD("startPreview", (Json{{"source", int(source)}}));
    d->preview = true;
    d->previewPaused = false;
    return done();
}

QFuture<void> RtcEngine::stopPreview(VideoSourceType source)
{
    SHARE_RTC_GUARD("stopPreview", (Json{{"source", int(source)}}));
    d->preview = false;
    d->previewPaused = true;
    return done();
}

std::shared_ptr<FrameSink> RtcEngine::createRemoteVideoView(qint64 uid, const RtcConnection &connection)
{
    d->record(QStringLiteral("createRemoteVideoView"), Json{{"uid", uid}, {"connection", connection.toJson()}});
    auto sink = std::make_shared<FrameSink>();
    d->remoteViews.emplace(uid, sink);
    return sink;
}

std::shared_ptr<FrameSink> RtcEngine::createLocalVideoView(VideoSourceType source)
{
    d->record(QStringLiteral("createLocalVideoView"), Json{{"source", int(source)}});
    auto sink = std::make_shared<FrameSink>();
    d->localViews.append(sink);
    return sink;
}

bool RtcEngine::isLoopbackRecordingEnabled() const { return d->loopback; }
int RtcEngine::loopbackSignalVolume() const { return d->loopbackVolume; }
int RtcEngine::playbackSignalVolume() const { return d->playbackVolume; }
bool RtcEngine::isLocalAudioMuted() const { return d->localAudioMuted; }

namespace {
std::optional<QUrl> &relayOverride()
{
    static std::optional<QUrl> url;
    return url;
}
} // namespace

void setRelayServer(const QUrl &url) { relayOverride() = url; }

QUrl relayServer()
{
    if (relayOverride()) {
        return *relayOverride();
    }
    return QUrl(qEnvironmentVariable("WENDRO_SHARE_RELAY"));
}

} // namespace share_rtc
