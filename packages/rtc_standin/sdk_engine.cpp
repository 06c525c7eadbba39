#include "rtc_standin/sdk_engine.h"

#include "timing/durations.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>
#include <QWebSocket>

#include <algorithm>

namespace rtc_standin {
namespace {

using namespace std::chrono_literals;

// Frames received ahead of playout beyond this many are dropped (the oldest first).
constexpr std::size_t kMaxQueuedFrames = 8;
// After a stall the tick catches up at most this many frames at once.
constexpr qint64 kMaxCatchUpFrames = 5;
// A join whose server never answers fails after this long.
constexpr auto kEnterLimit = 5s;

QThread *g_thread = nullptr;

void stopPackageThread()
{
    if (g_thread != nullptr) {
        g_thread->quit();
        g_thread->wait();
    }
}

QAudioFormat wireFormat()
{
    QAudioFormat format;
    format.setSampleRate(audio::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QAudioDevice findDevice(const QList<QAudioDevice> &devices, const QAudioDevice &fallback, const QString &id)
{
    if (id.isEmpty()) {
        return fallback;
    }
    for (const QAudioDevice &device : devices) {
        if (QString::fromUtf8(device.id()) == id) {
            return device;
        }
    }
    return {};
}

} // namespace

QThread *packageThread()
{
    if (g_thread == nullptr) {
        g_thread = new QThread;
        g_thread->setObjectName(QStringLiteral("rtc_standin"));
        g_thread->start();
        // The thread ends with the application object; what runs on it is left as it is.
        qAddPostRoutine(stopPackageThread);
    }
    return g_thread;
}

SdkEngine::SdkEngine()
{
    for (QTimer *timer : {&m_enterGuard, &m_retry, &m_tick, &m_evaluation, &m_micTestTimer, &m_speedTimer}) {
        timer->setParent(this);
    }
    m_enterGuard.setSingleShot(true);
    m_retry.setSingleShot(true);
    m_tick.setTimerType(Qt::PreciseTimer);
    m_tick.setInterval(audio::kFrameMs);
    m_clock.start();
    connect(&m_enterGuard, &QTimer::timeout, this, [this] {
        if (m_state == State::Connecting) {
            finishEnter(error::kNoServer);
        }
    });
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (m_state == State::Connecting || m_state == State::Reconnecting) {
            openSocket();
        }
    });
    connect(&m_tick, &QTimer::timeout, this, [this] { tick(); });
    connect(&m_evaluation, &QTimer::timeout, this, [this] { evaluate(); });
    connect(&m_micTestTimer, &QTimer::timeout, this, [this] {
        raise(callback::kTestMicVolume, m_micTestPeak);
        m_micTestPeak = 0;
    });
    connect(&m_speedTimer, &QTimer::timeout, this, [this] { sendPing(); });
}

SdkEngine::~SdkEngine()
{
    if (m_enterPromise) {
        m_enterPromise->addResult(error::kEnterFailed);
        m_enterPromise->finish();
    }
    closeSocket();
    closeInput();
    closeOutput();
}

void SdkEngine::raise(const char *kind, const Json &payload)
{
    Q_EMIT raised(QString::fromLatin1(kind), json_qt::dumpBytes(payload));
}

void SdkEngine::enter(const EnterRequest &request, const std::shared_ptr<QPromise<int>> &promise)
{
    if (m_state == State::Connecting) {
        finishEnter(error::kEnterFailed);  // the earlier enter gives way
    } else if (m_state != State::Idle) {
        // A speed test started for this join outlives the room it replaces.
        const bool speedTest = m_speedTest;
        leaveRoom(true);
        raise(callback::kExitRoom, 0);
        if (speedTest) {
            startSpeedTest();
        }
    }
    m_request = request;
    m_enterPromise = promise;
    m_enterClock.start();
    m_state = State::Connecting;
    const TrtcParams &params = request.params;
    if (request.injectedFailure) {
        finishEnter(*request.injectedFailure);
        return;
    }
    if (params.userId.isEmpty() || params.userSig.isEmpty() || (params.strRoomId.isEmpty() && params.roomId == 0)) {
        finishEnter(error::kInvalidParameters);
        return;
    }
    if (request.serverUrl.isEmpty()) {
        finishEnter(error::kNoServer);
        return;
    }
    m_enterGuard.start(timing::scaledGuard(kEnterLimit));
    openSocket();
}

void SdkEngine::exit()
{
    if (m_state == State::Idle) {
        return;
    }
    if (m_state == State::Connecting) {
        finishEnter(error::kEnterFailed);
        return;
    }
    leaveRoom(true);
    raise(callback::kExitRoom, 0);
}

void SdkEngine::leaveRoom(bool sendLeave)
{
    if (sendLeave && m_socket != nullptr && m_socket->state() == QAbstractSocket::ConnectedState && m_state == State::Joined) {
        m_socket->sendTextMessage(json_qt::dump(Json{{"type", "leave"}}));
        m_socket->flush();
    }
    closeSocket();
    m_state = State::Idle;
    m_token.clear();
    m_members.clear();
    m_received.clear();
    m_remotePeaks.clear();
    m_capturing = false;
    m_speedTest = false;
    m_speedTimer.stop();
    m_retry.stop();
    m_evaluation.stop();
    updateTick();
}

void SdkEngine::finishEnter(int result)
{
    m_enterGuard.stop();
    if (result <= 0) {
        closeSocket();
        m_state = State::Idle;
        m_retry.stop();
    }
    raise(callback::kEnterRoom, result);
    if (m_enterPromise) {
        m_enterPromise->addResult(result);
        m_enterPromise->finish();
        m_enterPromise.reset();
    }
    updateTick();
}

void SdkEngine::openSocket()
{
    closeSocket();
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    connect(m_socket, &QWebSocket::connected, this, [this] { onConnected(); });
    connect(m_socket, &QWebSocket::disconnected, this, [this, socket = m_socket] {
        if (socket == m_socket) {
            onDisconnected();
        }
    });
    connect(m_socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) { onText(text); });
    connect(m_socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray &frame) { onBinary(frame); });
    m_socket->open(QUrl(m_request.serverUrl));
}

void SdkEngine::closeSocket()
{
    if (m_socket == nullptr) {
        return;
    }
    QWebSocket *socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void SdkEngine::onConnected()
{
    if (m_state == State::Connecting) {
        const TrtcParams &params = m_request.params;
        const QString room = params.strRoomId.isEmpty() ? QString::number(params.roomId) : params.strRoomId;
        m_socket->sendTextMessage(json_qt::dump(Json{{"type", "join"}, {"sdkAppId", params.sdkAppId}, {"userId", params.userId},
                                                     {"userSig", params.userSig}, {"room", room}, {"channel", "audio"}}));
    } else if (m_state == State::Reconnecting) {
        m_socket->sendTextMessage(json_qt::dump(Json{{"type", "resume"}, {"token", m_token}, {"channel", "audio"}}));
    }
}

void SdkEngine::onDisconnected()
{
    switch (m_state) {
    case State::Idle:
        return;
    case State::Connecting:
        // No server yet: try again until the enter guard gives up.
        m_retry.start(timing::scaled(200ms));
        return;
    case State::Joined:
        m_state = State::Reconnecting;
        m_received.clear();
        raise(callback::kConnectionLost);
        raise(callback::kTryToReconnect);
        m_retry.start(timing::scaled(300ms));
        return;
    case State::Reconnecting:
        m_retry.start(timing::scaled(1s));
        return;
    }
}

void SdkEngine::onText(const QString &text)
{
    const std::optional<Json> parsed = json_qt::parse(text);
    if (!parsed || !parsed->is_object()) {
        return;
    }
    const Json &frame = *parsed;
    const QString type = json_qt::textOr(frame, "type");
    if (type == QLatin1String("joined") && (m_state == State::Connecting || m_state == State::Reconnecting)) {
        m_token = json_qt::textOr(frame, "token");
        m_userId = json_qt::textOr(frame, "userId");
        const QStringList listed = json_qt::textListOr(frame, "members");
        const QSet<QString> members(listed.begin(), listed.end());
        const bool recovering = m_state == State::Reconnecting;
        m_state = State::Joined;
        if (!recovering) {
            m_members = members;
            finishEnter(static_cast<int>(std::max<qint64>(1, m_enterClock.elapsed())));
            for (const QString &member : listed) {
                raise(callback::kRemoteUserEnterRoom, member);
            }
            sendPing();
        } else {
            for (const QString &gone : m_members - members) {
                raise(callback::kRemoteUserLeaveRoom, Json{{"userId", gone}, {"reason", 0}});
            }
            for (const QString &member : members - m_members) {
                raise(callback::kRemoteUserEnterRoom, member);
            }
            m_members = members;
            raise(callback::kConnectionRecovery);
        }
        updateTick();
    } else if (type == QLatin1String("refused")) {
        const int code = static_cast<int>(json_qt::intOr(frame, "code", error::kEnterFailed));
        if (m_state == State::Connecting) {
            finishEnter(code < 0 ? code : error::kEnterFailed);
        } else if (m_state == State::Reconnecting) {
            raise(callback::kError, Json{{"errCode", code}, {"errMsg", "the room could not be entered again"}, {"extraInfo", Json::object()}});
            leaveRoom(false);
            raise(callback::kExitRoom, 2);
        }
    } else if (m_state != State::Joined) {
        return;
    } else if (type == QLatin1String("memberJoined")) {
        const QString userId = json_qt::textOr(frame, "userId");
        if (!userId.isEmpty()) {
            m_members.insert(userId);
            raise(callback::kRemoteUserEnterRoom, userId);
        }
    } else if (type == QLatin1String("memberLeft")) {
        const QString userId = json_qt::textOr(frame, "userId");
        if (!userId.isEmpty()) {
            m_members.remove(userId);
            m_received.erase(userId);
            m_remotePeaks.erase(userId);
            raise(callback::kRemoteUserLeaveRoom, Json{{"userId", userId}, {"reason", 0}});
        }
    } else if (type == QLatin1String("custom")) {
        raise(callback::kRecvCustomCmdMsg, Json{{"userId", json_qt::textOr(frame, "userId")}, {"cmdID", json_qt::intOr(frame, "cmdId")},
                                                {"seq", json_qt::intOr(frame, "seq")}, {"message", json_qt::textOr(frame, "data")}});
    } else if (type == QLatin1String("pong")) {
        const auto sent = m_pingsSent.find(json_qt::intOr(frame, "id", -1));
        if (sent == m_pingsSent.end()) {
            return;
        }
        const qint64 rtt = m_clock.elapsed() - sent->second;
        m_pingsSent.erase(m_pingsSent.begin(), std::next(sent));
        if (!m_speedTest) {
            return;
        }
        const int quality = rtt < 100 ? 1 : rtt < 300 ? 2 : 3;
        raise(callback::kSpeedTest, Json{{"finishedCount", 1}, {"totalCount", 1},
                                          {"currentResult", {{"ip", "127.0.0.1"}, {"quality", quality}, {"upLostRate", 0.0},
                                                             {"downLostRate", 0.0}, {"rtt", rtt}}}});
        raise(callback::kNetworkQuality, Json{{"localQuality", {{"userId", ""}, {"quality", quality}}}, {"remoteQuality", Json::array()}});
    }
}

void SdkEngine::applyServerFrame(const QByteArray &frame, bool binary, bool connecting)
{
    if (connecting && m_state == State::Idle) {
        m_state = State::Connecting;
    }
    if (binary) {
        onBinary(frame);
    } else {
        onText(QString::fromUtf8(frame));
    }
}

void SdkEngine::onBinary(const QByteArray &frame)
{
    if (m_state != State::Joined) {
        return;
    }
    std::optional<audio::Downlink> downlink = audio::decodeDownlink(frame);
    if (!downlink || !m_members.contains(downlink->userId)) {
        return;
    }
    int &peak = m_remotePeaks[downlink->userId];
    peak = std::max(peak, audio::peakLevel(downlink->payload));
    std::deque<QByteArray> &queue = m_received[downlink->userId];
    queue.push_back(std::move(downlink->payload));
    while (queue.size() > kMaxQueuedFrames) {
        queue.pop_front();
    }
}

void SdkEngine::startLocalAudio()
{
    m_capturing = true;
    openInput();
    updateTick();
}

void SdkEngine::stopLocalAudio()
{
    m_capturing = false;
    updateTick();
}

void SdkEngine::setEvaluationInterval(int ms)
{
    if (ms <= 0) {
        m_evaluation.stop();
        return;
    }
    m_evaluation.start(ms);
}

void SdkEngine::sendCustom(int cmdId, const QString &data)
{
    if (m_state == State::Joined && m_socket != nullptr) {
        m_socket->sendTextMessage(json_qt::dump(Json{{"type", "custom"}, {"cmdId", cmdId}, {"data", data}}));
    }
}

void SdkEngine::setInputDevice(const QString &id)
{
    m_inputId = id;
    if (m_source != nullptr || m_sourceIsTone) {
        closeInput();
        openInput();
    }
}

void SdkEngine::setOutputDevice(const QString &id)
{
    m_outputId = id;
    closeOutput();
}

void SdkEngine::startMicTest(int intervalMs)
{
    m_micTest = true;
    m_micTestPeak = 0;
    openInput();
    m_micTestTimer.start(std::max(intervalMs, audio::kFrameMs));
    updateTick();
}

void SdkEngine::stopMicTest()
{
    m_micTest = false;
    m_micTestTimer.stop();
    updateTick();
}

void SdkEngine::startSpeedTest()
{
    m_speedTest = true;
    m_speedTimer.start(timing::scaled(2s));
    sendPing();
}

void SdkEngine::stopSpeedTest()
{
    m_speedTest = false;
    m_speedTimer.stop();
}

void SdkEngine::dropConnection()
{
    if (m_socket != nullptr && m_state == State::Joined) {
        m_socket->abort();
    }
}

void SdkEngine::sendPing()
{
    if (m_state != State::Joined || m_socket == nullptr || !m_speedTest) {
        return;
    }
    const qint64 id = ++m_pingId;
    m_pingsSent[id] = m_clock.elapsed();
    m_socket->sendTextMessage(json_qt::dump(Json{{"type", "ping"}, {"id", id}}));
}

void SdkEngine::updateTick()
{
    const bool needed = m_state != State::Idle || m_capturing || m_micTest;
    if (!m_capturing && !m_micTest) {
        closeInput();
    }
    if (m_state == State::Idle) {
        closeOutput();
    }
    if (needed && !m_tick.isActive()) {
        m_tickClock.start();
        m_framesDone = 0;
        m_tick.start();
    } else if (!needed) {
        m_tick.stop();
    }
}

void SdkEngine::tick()
{
    // Frames follow the clock, not the timer's count: a late timer never slows the audio.
    const qint64 target = m_tickClock.elapsed() / audio::kFrameMs + 1;
    const qint64 due = std::min(target - m_framesDone, kMaxCatchUpFrames);
    m_framesDone = target;
    for (qint64 n = 0; n < due; ++n) {
        if (m_capturing || m_micTest) {
            QByteArray frame = captureFrame();
            const int peak = audio::peakLevel(frame);
            m_ownPeak = std::max(m_ownPeak, peak);
            m_micTestPeak = std::max(m_micTestPeak, peak);
            if (m_capturing && m_state == State::Joined && !m_muteLocal && m_socket != nullptr) {
                audio::scale(frame, m_captureVolume);
                if (m_loopback) {
                    audio::mixInto(frame, m_melody.nextFrame(), m_loopbackVolume);
                }
                m_socket->sendBinaryMessage(audio::encodeUplink(m_sequence++, frame));
            }
        }
        if (m_state == State::Idle) {
            continue;
        }
        QByteArray mix(audio::kFrameBytes, '\0');
        for (auto it = m_received.begin(); it != m_received.end();) {
            if (it->second.empty()) {
                it = m_received.erase(it);
                continue;
            }
            const auto volume = m_remoteVolumes.find(it->first);
            audio::mixInto(mix, it->second.front(), volume == m_remoteVolumes.end() ? 100 : volume->second);
            it->second.pop_front();
            ++it;
        }
        if (m_muteAllRemote || m_outputMuted) {
            continue;
        }
        if (!m_outputTried) {
            openOutput();
        }
        if (m_sinkIo != nullptr && m_sink->bytesFree() >= mix.size()) {
            audio::scale(mix, m_playoutVolume);
            m_sinkIo->write(mix);
        }
    }
}

QByteArray SdkEngine::captureFrame()
{
    QByteArray frame;
    if (m_sourceIsTone) {
        frame = m_tone.nextFrame();
    } else if (m_sourceIo != nullptr) {
        // A device that delivers in bursts must not build up a backlog: keep at most two frames.
        const qint64 backlog = m_sourceIo->bytesAvailable() - 3 * audio::kFrameBytes;
        if (backlog > 0) {
            m_sourceIo->skip(backlog);
        }
        frame = m_sourceIo->read(audio::kFrameBytes);
    }
    if (m_inputMuted) {
        frame.clear();
    }
    frame.resize(audio::kFrameBytes, '\0');
    return frame;
}

void SdkEngine::openInput()
{
    if (m_source != nullptr || m_sourceIsTone) {
        return;
    }
    if (m_inputId == QLatin1String(kToneDeviceId)) {
        m_sourceIsTone = true;
        m_tone.restart();
        return;
    }
    const QAudioDevice fallback = QMediaDevices::defaultAudioInput();
    if (m_inputId.isEmpty() && fallback.isNull()) {
        // No microphone at all: the generated tone is the default input.
        m_sourceIsTone = true;
        m_tone.restart();
        return;
    }
    const QAudioDevice device = findDevice(QMediaDevices::audioInputs(), fallback, m_inputId);
    if (device.isNull() || !device.isFormatSupported(wireFormat())) {
        return;  // silence
    }
    m_source = new QAudioSource(device, wireFormat(), this);
    m_sourceIo = m_source->start();
    if (m_sourceIo == nullptr) {
        closeInput();
    }
}

void SdkEngine::closeInput()
{
    m_sourceIsTone = false;
    if (m_source != nullptr) {
        m_source->stop();
        delete m_source;
        m_source = nullptr;
        m_sourceIo = nullptr;
    }
}

void SdkEngine::openOutput()
{
    m_outputTried = true;
    const QAudioDevice device = findDevice(QMediaDevices::audioOutputs(), QMediaDevices::defaultAudioOutput(), m_outputId);
    if (device.isNull() || !device.isFormatSupported(wireFormat())) {
        return;  // playout stays silent
    }
    m_sink = new QAudioSink(device, wireFormat(), this);
    m_sink->setBufferSize(audio::kFrameBytes * 8);
    m_sinkIo = m_sink->start();
    if (m_sinkIo == nullptr) {
        closeOutput();
        m_outputTried = true;
    }
}

void SdkEngine::closeOutput()
{
    m_outputTried = false;
    if (m_sink != nullptr) {
        m_sink->stop();
        delete m_sink;
        m_sink = nullptr;
        m_sinkIo = nullptr;
    }
}

void SdkEngine::evaluate()
{
    if (m_state == State::Idle) {
        return;
    }
    Json volumes = Json::array();
    int total = 0;
    if (m_capturing) {
        lastOwnLevel = m_ownPeak;
        volumes.push_back(Json{{"userId", ""}, {"volume", m_ownPeak}});
        total = m_ownPeak;
    }
    m_ownPeak = 0;
    QStringList members(m_members.begin(), m_members.end());
    members.sort();
    for (const QString &member : members) {
        const auto peak = m_remotePeaks.find(member);
        const int volume = peak == m_remotePeaks.end() ? 0 : peak->second;
        volumes.push_back(Json{{"userId", member}, {"volume", volume}});
        total = std::max(total, volume);
    }
    m_remotePeaks.clear();
    const auto count = volumes.size();
    raise(callback::kUserVoiceVolume, Json{{"userVolumes", std::move(volumes)}, {"userVolumesCount", count}, {"totalVolume", total}});
}

} // namespace rtc_standin
