#include "data/sdk/trtc/trtc.h"

#include "data/sdk/rtc/reported_task.h"
#include "data/sdk/trtc/trtc_tools.h"
#include "env_service/env_service.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "logging/logger.h"
#include "rtc_standin/trtc_device_manager.h"
#include "rtc_standin/trtc_sdk.h"
#include "timing/durations.h"

#include <QPointer>
#include <QTimer>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotimer.h>

#include <cmath>
#include <stdexcept>

namespace zeph {

using json_qt::Json;
using namespace std::chrono_literals;

namespace {

const logging::Logger &sdkLog()
{
    static const logging::Logger log(QStringLiteral("sdk.trtc"));
    return log;
}

constexpr int kAudioCallScene = 2;
constexpr int kEvaluationIntervalMs = 200;
constexpr int kMicrophone = 0;
constexpr int kPlayback = 1;

int deviceType(VoiceDeviceType type)
{
    return type == VoiceDeviceType::headset ? kPlayback : kMicrophone;
}

int bitRateOf(const QString &voiceQuality)
{
    if (voiceQuality == QLatin1String("16k")) {
        return 16;
    }
    if (voiceQuality == QLatin1String("128k")) {
        return 128;
    }
    if (voiceQuality == QLatin1String("192k")) {
        return 192;
    }
    return 64;
}

int audioQualityOf(VoiceQualityMode mode)
{
    switch (mode) {
    case VoiceQualityMode::normal: return 2;
    case VoiceQualityMode::music: return 3;
    case VoiceQualityMode::speech: return 1;
    }
    return 2;
}

// A pause on the event loop (the join waits a moment after starting the speed test).
QCoro::Task<> pause(std::chrono::milliseconds delay)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(delay);
    co_await timer;
}

} // namespace

TRTC &TRTC::instance()
{
    static TRTC *engine = new TRTC([] { return rtc_standin::TrtcSdk::sharedInstance(); });
    return *engine;
}

TRTC::TRTC(SdkSource source, QObject *parent)
    : RTCMixin(parent)
    , m_source(std::move(source))
{
}

TRTC::~TRTC() = default;

void TRTC::bindSdk()
{
    sdkLog().fine(QStringLiteral("init start"));
    rtc_standin::TrtcSdk *sdk = m_source ? m_source() : nullptr;
    if (sdk == nullptr) {
        throw std::runtime_error("the real-time SDK has no instance");
    }
    m_trtc = sdk;
    m_deviceManager = sdk->getDeviceManager();
    m_trtc->setLogLevel(env_service::EnvService::enabledRtcLog() ? 2 : 5);
    sdkLog().fine(QStringLiteral("init end"));
    QPointer<TRTC> self(this);
    m_trtc->registerListener([self](const QString &kind, const Json &payload) {
        if (self) {
            self->onTrtcListener(kind, payload);
        }
    });
}

QCoro::Task<> TRTC::initEngine()
{
    setEnterRoomDelay();
    bindSdk();
    co_return;
}

void TRTC::initSDK()
{
    setEnterRoomDelay();
    if (m_trtc != nullptr) {
        return;
    }
    try {
        bindSdk();
    } catch (const std::exception &error) {
        ErrorService::error(error, QStringLiteral("rtc initSDK"));
    }
}

QCoro::Task<> TRTC::close()
{
    if (m_inRoom && m_trtc != nullptr) {
        m_inRoom = false;
        QFuture<void> exiting = m_trtc->exitRoom();
        co_await exiting;
    }
}

QCoro::Task<bool> TRTC::enterRoom(QString channelId, QString areaId)
{
    // A leave or a newer join during one of the waits below supersedes this join.
    const quint64 serial = ++m_roomSerial;
    m_roomWanted = true;
    const auto superseded = [this, serial] { return serial != m_roomSerial; };
    beforeEnterRoom(channelId, areaId);
    auto fetching = TRTCTools::getParam(channelId, signature(), uid());
    const std::optional<TRTCRoomConfig> config = co_await std::move(fetching);
    if (superseded()) {
        co_return false;
    }
    if (!config || m_trtc == nullptr) {
        ToastService::error(QStringLiteral("语音服务不可用"));
        Q_EMIT connectionStatusChanged(ConnectionStatus::failed);
        co_return false;
    }
    m_inRoom = true;
    clearUsers();
    m_trtc->startSpeedTest(config->appId, uid(), config->userSign);

    auto waiting = pause(timing::scaled(200ms));
    co_await std::move(waiting);
    if (superseded()) {
        if (!m_roomWanted) {
            m_trtc->stopSpeedTest();
        }
        co_return false;
    }

    QFuture<int> entering = m_trtc->enterRoom(config->parameter(), kAudioCallScene);
    const int result = co_await entering;
    if (superseded()) {
        if (!m_roomWanted && result > 0) {
            // Left while the SDK was entering: its exit found no room yet.
            QFuture<void> exiting = m_trtc->exitRoom();
            co_await exiting;
        }
        co_return false;
    }
    if (result <= 0) {
        // The SDK room was not entered: nothing more to start. The enter-room callback
        // publishes the failure.
        m_inRoom = false;
        m_trtc->stopSpeedTest();
        co_return false;
    }

    callExperimentalAPI(TRTCTools::experimentalDocument(QStringLiteral("setFramework"), {{"framework", 7}, {"component", 2}}));
    const bool lowLatency = env_service::EnvService::enabledKTV() || config->isLowLatency;
    callExperimentalAPI(
        TRTCTools::experimentalDocument(QStringLiteral("enableChorus"), {{"enable", lowLatency ? 1 : 0}, {"audioSource", 0}}));
    m_bitRate = bitRateOf(config->voiceQuality);
    m_inRoom = true;
    applyAI();

    auto starting = startLocalAudio();
    co_await std::move(starting);

    sdkLog().fine(QStringLiteral("enableAudioVolumeEvaluation"));
    QFuture<void> evaluating = m_trtc->enableAudioVolumeEvaluation(kEvaluationIntervalMs);
    co_await evaluating;

    auto remote = onRemoteMutedChanged();
    co_await std::move(remote);
    if (superseded()) {
        // The leave has stopped the audio and exited; the flags stay unsubscribed.
        co_return false;
    }

    afterEnterRoom();
    co_return true;
}

QCoro::Task<> TRTC::leaveRoom()
{
    ++m_roomSerial;
    m_roomWanted = false;
    m_inRoom = false;
    beforeLeaveRoom();
    if (m_trtc == nullptr) {
        co_return;
    }
    QFuture<void> stopping = m_trtc->stopLocalAudio();
    co_await stopping;
    QFuture<void> exiting = m_trtc->exitRoom();
    co_await exiting;
}

QCoro::Task<> TRTC::setAudioQuality(VoiceQualityMode mode)
{
    const int quality = audioQualityOf(mode);
    if (quality == m_audioQuality) {
        co_return;
    }
    m_audioQuality = quality;
    if (m_inRoom) {
        rtc_parts::startReported(restartLocalAudio(), QStringLiteral("rtc audio quality"));
    }
}

QCoro::Task<> TRTC::restartLocalAudio()
{
    if (m_trtc == nullptr) {
        co_return;
    }
    QFuture<void> stopping = m_trtc->stopLocalAudio();
    co_await stopping;
    // Restarted also with the microphone off: the user's mute acts through the capture volume,
    // so switching the microphone on is heard at once.
    QFuture<void> starting = m_trtc->startLocalAudio(m_audioQuality);
    co_await starting;
    auto mute = updateLocalMuted();
    co_await std::move(mute);
}

QCoro::Task<> TRTC::applyStartLocalAudio()
{
    if (m_trtc == nullptr) {
        co_return;
    }
    QFuture<void> starting = m_trtc->startLocalAudio(m_audioQuality);
    co_await starting;
    callExperimentalAPI(TRTCTools::experimentalDocument(QStringLiteral("setAudioQualityEx"), {{"bitrate", m_bitRate}}));
}

QCoro::Task<> TRTC::applyMuteLocal(bool forced, bool silent)
{
    if (m_trtc == nullptr) {
        co_return;
    }
    // An administrator's mute stops sending altogether; the user's own switch, push-to-talk and
    // the input sensitivity act through the capture volume.
    m_trtc->muteLocalAudio(forced);
    m_captureMuted = silent;
    m_trtc->setAudioCaptureVolume(silent ? 0 : m_captureVolume);
    const bool wanted = silent ? true : forced;
    QPointer<rtc_standin::TrtcDeviceManager> devices(m_deviceManager);
    QFuture<bool> reading = m_deviceManager->getCurrentDeviceMute(kMicrophone);
    const bool muted = co_await reading;
    if (muted && !wanted && devices) {
        devices->setCurrentDeviceMute(kMicrophone, false);
    }
}

QCoro::Task<> TRTC::applyMuteAllRemote(bool muted)
{
    if (m_trtc == nullptr) {
        co_return;
    }
    QFuture<void> muting = m_trtc->muteAllRemoteAudio(muted);
    co_await muting;
}

QCoro::Task<QList<VoiceDevice>> TRTC::getVoiceDeviceList(VoiceDeviceType type)
{
    if (m_deviceManager == nullptr) {
        co_return QList<VoiceDevice>{};
    }
    QFuture<Json> listing = m_deviceManager->getDevicesList(deviceType(type));
    const Json answer = co_await listing;
    co_return TRTCTools::parseDeviceList(answer);
}

QCoro::Task<> TRTC::setCurrentDevice(VoiceDeviceType type, QString deviceId)
{
    if (m_deviceManager == nullptr) {
        co_return;
    }
    QFuture<void> choosing = m_deviceManager->setCurrentDevice(deviceType(type), deviceId);
    co_await choosing;
}

QCoro::Task<> TRTC::setCurrentDeviceVolume(VoiceDeviceType type, double volume)
{
    if (type == VoiceDeviceType::headset) {
        if (m_trtc != nullptr) {
            m_trtc->setAudioPlayoutVolume(int(volume * 120));
        }
        co_return;
    }
    m_captureVolume = int(volume * 200);
    if (m_trtc != nullptr) {
        m_trtc->setAudioCaptureVolume(m_captureMuted ? 0 : m_captureVolume);
    }
}

QCoro::Task<> TRTC::startMicDeviceTest()
{
    if (m_deviceManager == nullptr) {
        co_return;
    }
    QFuture<void> starting = m_deviceManager->startMicDeviceTest(kEvaluationIntervalMs);
    co_await starting;
}

QCoro::Task<> TRTC::stopMicDeviceTest()
{
    if (m_deviceManager != nullptr) {
        m_deviceManager->stopMicDeviceTest();
    }
    co_return;
}

QCoro::Task<> TRTC::setRemoteVolume(QString userId, double volume)
{
    if (m_trtc == nullptr) {
        co_return;
    }
    QFuture<void> setting = m_trtc->setRemoteAudioVolume(userId, int(std::lround(volume * 100)));
    co_await setting;
}

QCoro::Task<> TRTC::setAEC(bool enabled, int level)
{
    auto store = RTCMixin::setAEC(enabled, level);
    co_await std::move(store);
    callExperimentalAPI(TRTCTools::switchDocument(RtcApiCall::enableAudioAEC, enabled, 100));
}

void TRTC::setAGC(bool enabled, int level)
{
    RTCMixin::setAGC(enabled, level);
    if (env_service::EnvService::disabledAGC()) {
        return;
    }
    callExperimentalAPI(TRTCTools::switchDocument(RtcApiCall::enableAudioAGC, enabled, 100));
}

void TRTC::setAI(bool enabled)
{
    RTCMixin::setAI(enabled);
    if (m_inRoom) {
        applyAI();
    }
}

void TRTC::applyAI()
{
    setANS(aiEnabled(), aiEnabled() ? 120 : 0);
}

void TRTC::setANS(bool enabled, int level)
{
    callExperimentalAPI(TRTCTools::experimentalDocument(apiName(RtcApiCall::enableAudioANS),
                                                        {{"enable", enabled ? 1 : 0}, {"level", level}}));
}

QCoro::Task<> TRTC::setMusicRobot(QString robotUserId)
{
    TRTCTools::musicRobot = robotUserId;
    co_return;
}

QCoro::Task<> TRTC::broadcastMicrophoneMutedState(bool muted)
{
    if (m_trtc != nullptr) {
        m_trtc->sendCustomCmdMsg(0, muted ? QStringLiteral("1") : QStringLiteral("0"), true, true);
    }
    co_return;
}

QCoro::Task<> TRTC::startSystemAudioLoopback(QString path)
{
    if (m_trtc == nullptr) {
        co_return;
    }
    QFuture<void> starting = m_trtc->startSystemAudioLoopback(path);
    co_await starting;
}

void TRTC::stopSystemAudioLoopback()
{
    if (m_trtc != nullptr) {
        m_trtc->stopSystemAudioLoopback();
    }
}

QCoro::Task<> TRTC::setSystemAudioLoopbackVolume(double volume, bool enabled)
{
    if (m_trtc != nullptr) {
        m_trtc->setSystemAudioLoopbackVolume(enabled ? int(volume * 100) : 0);
    }
    co_return;
}

void TRTC::callExperimentalAPI(const Json &document)
{
    const QString text = json_qt::dump(document);
    sdkLog().fine(QStringLiteral("callExperimentalAPI start ") + text);
    try {
        if (m_trtc == nullptr) {
            throw std::runtime_error("the real-time SDK is not initialised");
        }
        if (!m_trtc->callExperimentalAPI(text)) {
            throw std::runtime_error("the real-time SDK refused an experimental call");
        }
    } catch (const std::exception &error) {
        sdkLog().fine(QStringLiteral("callExperimentalAPI failed ") + text);
        ErrorService::error(error, QStringLiteral("callExperimentalAPI ") + text);
    }
}

// ---- Callbacks ----

const QHash<QString, TRTC::Handler> &TRTC::dispatchTable()
{
    static const QHash<QString, Handler> table{
        {QStringLiteral("onError"), &TRTC::onErrorCallback},
        {QStringLiteral("onWarning"), &TRTC::onWarningCallback},
        {QStringLiteral("onEnterRoom"), &TRTC::onEnterRoom},
        {QStringLiteral("onExitRoom"), &TRTC::onExitRoom},
        {QStringLiteral("onRemoteUserEnterRoom"), &TRTC::onRemoteUserEnterRoom},
        {QStringLiteral("onRemoteUserLeaveRoom"), &TRTC::onRemoteUserLeaveRoom},
        {QStringLiteral("onNetworkQuality"), &TRTC::onNetworkQuality},
        {QStringLiteral("onConnectionLost"), &TRTC::onConnectionLost},
        {QStringLiteral("onTryToReconnect"), &TRTC::onTryToReconnect},
        {QStringLiteral("onConnectionRecovery"), &TRTC::onConnectionRecovery},
        {QStringLiteral("onSpeedTest"), &TRTC::onSpeedTest},
        {QStringLiteral("onUserVoiceVolume"), &TRTC::onUserVoiceVolume},
        {QStringLiteral("onRecvCustomCmdMsg"), &TRTC::onCustomCmdMsg},
        {QStringLiteral("onDeviceChange"), &TRTC::onDeviceChange},
        {QStringLiteral("onTestMicVolume"), &TRTC::onTestMicVolume},
    };
    return table;
}

void TRTC::onTrtcListener(const QString &kind, const Json &payload)
{
    // Before sign-in and after sign-out the SDK's reports change nothing.
    if (uid().isEmpty()) {
        return;
    }
    const auto handler = dispatchTable().constFind(kind);
    if (handler == dispatchTable().constEnd()) {
        return;
    }
    try {
        (this->**handler)(payload);
    } catch (const std::exception &error) {
        // A payload of an unexpected shape is dropped; nothing is thrown back to the SDK.
        ErrorService::errorOnce(QStringLiteral("trtc callback ") + kind, error, QStringLiteral("trtc callback ") + kind);
    }
}

void TRTC::onErrorCallback(const Json &payload)
{
    TRTCTools::onError(payload);
}

void TRTC::onWarningCallback(const Json &payload)
{
    TRTCTools::onWarning(QStringLiteral("onWarning:") + TRTCTools::textForm(payload));
}

void TRTC::onEnterRoom(const Json &payload)
{
    const qint64 result = payload.is_number_integer() ? TRTCTools::wholeNumber(payload).value_or(0) : 0;
    if (result > 0) {
        Q_EMIT connectionStatusChanged(ConnectionStatus::succeed);
        ToastService::debugSuccess(QStringLiteral("%1 进入房间成功，经费燃烧开始 %2 ms").arg(uid()).arg(result));
    } else {
        Q_EMIT connectionStatusChanged(ConnectionStatus::failed);
        ToastService::debugError(QStringLiteral("%1 进入房间失败! %2").arg(uid(), TRTCTools::textForm(payload)));
    }
}

void TRTC::onExitRoom(const Json &payload)
{
    if (payload.is_number_integer() && TRTCTools::wholeNumber(payload) == 0) {
        Q_EMIT connectionStatusChanged(ConnectionStatus::unconnected);
        ToastService::debugSuccess(uid() + QStringLiteral(" 退出房间成功，经费燃烧停止"));
    } else {
        ToastService::debugError(QStringLiteral("%1 退出房间失败! %2").arg(uid(), TRTCTools::textForm(payload)));
    }
    clearUsers();
    if (m_trtc != nullptr) {
        m_trtc->stopSpeedTest();
    }
}

void TRTC::onRemoteUserEnterRoom(const Json &payload)
{
    if (!payload.is_string()) {
        return;
    }
    const QString userId = payload.get<QString>();
    sdkLog().fine(QStringLiteral("onRemoteUserEnterRoom ") + userId);
    addUser(userId, TRTCTools::isMusicRobot(userId));
}

void TRTC::onRemoteUserLeaveRoom(const Json &payload)
{
    const QString userId = json_qt::textOr(payload, "userId");
    if (userId.isEmpty()) {
        return;
    }
    removeUser(userId, TRTCTools::isMusicRobot(userId));
}

void TRTC::onNetworkQuality(const Json &)
{
}

void TRTC::onConnectionLost(const Json &)
{
    sdkLog().fine(QStringLiteral("trtc onConnectionLost"));
}

void TRTC::onTryToReconnect(const Json &)
{
    sdkLog().fine(QStringLiteral("onTryToReconnect"));
}

void TRTC::onConnectionRecovery(const Json &)
{
    sdkLog().fine(QStringLiteral("trtc onConnectionRecovery"));
    Q_EMIT rtcController(RtcEvent{RtcEventType::reconnect});
}

void TRTC::onSpeedTest(const Json &payload)
{
    const SpeedTestResult result = TRTCTools::speedTest(payload);
    sdkLog().fine(result.line);
    if (result.rtt) {
        Q_EMIT connectionDelayChanged(*result.rtt);
    }
}

void TRTC::onUserVoiceVolume(const Json &payload)
{
    if (!payload.is_object()) {
        return;
    }
    const auto list = payload.find("userVolumes");
    if (list == payload.end() || !list->is_array()) {
        return;
    }
    VoiceVolumeChangedEvent event;
    event.data.reserve(qsizetype(list->size())); // a whole room every 200 ms: no rehashing
    for (const Json &entry : *list) {
        if (!entry.is_object()) {
            continue;
        }
        const QString id = json_qt::textOr(entry, "userId");
        const QString userId = id.isEmpty() ? uid() : id;
        const auto volumeField = entry.find("volume");
        const std::optional<qint64> volume = volumeField == entry.end() ? std::nullopt : TRTCTools::wholeNumber(*volumeField);
        if (!volume || *volume < 0 || *volume > 100) {
            continue; // not a level 0..100
        }
        if (id.isEmpty() && !autoInputSensitivity) {
            // A threshold that is not a number compares false.
            belowSensitivity.set(double(*volume) < inputSensitivity);
        }
        event.data.insert(userId, double(*volume) * 0.01);
    }
    Q_EMIT userVoiceVolumeChanged(event);
}

void TRTC::onCustomCmdMsg(const Json &payload)
{
    if (!payload.is_object()) {
        return;
    }
    const auto message = payload.find("message");
    const auto userId = payload.find("userId");
    const auto cmdId = payload.find("cmdID");
    if (message == payload.end() || !message->is_string() || userId == payload.end() || !userId->is_string()
        || cmdId == payload.end() || !cmdId->is_number_integer()) {
        return;
    }
    Q_EMIT mutedStateChanged(QVariantMap{{QStringLiteral("userId"), userId->get<QString>()},
                                         {QStringLiteral("muted"), validateMessageIfNeeded(message->get<QString>())}});
}

void TRTC::onDeviceChange(const Json &)
{
    sdkLog().fine(QStringLiteral("onDeviceChange"));
}

void TRTC::onTestMicVolume(const Json &payload)
{
    if (!payload.is_number_integer()) {
        return;
    }
    if (const std::optional<qint64> level = TRTCTools::wholeNumber(payload)) {
        Q_EMIT testerVolumeChanged(double(*level) / 100);
    }
}

int TRTC::validateMessageIfNeeded(const QString &message)
{
    QString text = message;
    if (text.startsWith(QLatin1String("Optional(")) && text.endsWith(QLatin1Char(')'))) {
        text.chop(2);
        const qsizetype wrapped = text.indexOf(QLatin1String("Optional(\""));
        if (wrapped >= 0) {
            text.remove(wrapped, 10);
        }
    }
    if (text.isEmpty()) {
        return 0;
    }
    const QChar first = text.front();
    return first >= QLatin1Char('0') && first <= QLatin1Char('9') ? first.unicode() - '0' : 0;
}

} // namespace zeph
