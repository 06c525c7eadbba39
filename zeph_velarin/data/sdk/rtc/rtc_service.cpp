#include "data/sdk/rtc/rtc_service.h"

#include "data/sdk/rtc/agora.h"
#include "data/sdk/trtc/trtc.h"
#include "env_service/env_service.h"
#include "logging/logger.h"

#include <QElapsedTimer>

namespace zeph {

namespace {

template <class F>
void forBoth(F &&apply)
{
    apply(static_cast<RTCMixin &>(TRTC::instance()));
    apply(static_cast<RTCMixin &>(Agora::instance()));
}

} // namespace

RTCMixin &RTCService::engine() const
{
    if (env_service::EnvService::forcedTRTC()) {
        return TRTC::instance();
    }
    if (env_service::EnvService::forcedAgora() || m_type != RTCType::trtc) {
        return Agora::instance();
    }
    return TRTC::instance();
}

QCoro::Task<> RTCService::init()
{
    QElapsedTimer elapsed;
    elapsed.start();
    auto voice = TRTC::instance().init();
    co_await std::move(voice);
    auto standBy = Agora::instance().init();
    co_await std::move(standBy);
    // At warning, the level the application's log keeps, so every run's log says how long it took.
    logging::Logger(QStringLiteral("rtc"))
        .warning(QStringLiteral("RTC %1 take %2 ms").arg(engine().className()).arg(elapsed.elapsed()));
}

void RTCService::login(const QString &signature, const QString &uid)
{
    forBoth([&](RTCMixin &engine) { engine.login(signature, uid); });
}

void RTCService::logout()
{
    forBoth([](RTCMixin &engine) { engine.logout(); });
}

void RTCService::setCurrentUid()
{
    engine().initSDK();
}

QCoro::Task<> RTCService::close()
{
    if (m_type != RTCType::trtc) {
        co_return;
    }
    auto closing = TRTC::instance().close();
    co_await std::move(closing);
}

void RTCService::dispose()
{
    (void)TRTC::instance();
    (void)Agora::instance();
}

QCoro::Task<bool> RTCService::enterRoom(QString channelId, QString areaId)
{
    return engine().enterRoom(std::move(channelId), std::move(areaId));
}

QCoro::Task<> RTCService::leaveRoom()
{
    return engine().leaveRoom();
}

QCoro::Task<> RTCService::setAudioQuality(VoiceQualityMode mode)
{
    return engine().setAudioQuality(mode);
}

QCoro::Task<QList<VoiceDevice>> RTCService::getVoiceDeviceList(VoiceDeviceType type)
{
    return engine().getVoiceDeviceList(type);
}

QCoro::Task<> RTCService::setCurrentDevice(VoiceDeviceType type, QString deviceId)
{
    return engine().setCurrentDevice(type, std::move(deviceId));
}

QCoro::Task<> RTCService::setCurrentDeviceVolume(VoiceDeviceType type, double volume)
{
    return engine().setCurrentDeviceVolume(type, volume);
}

QCoro::Task<> RTCService::startMicDeviceTest()
{
    return engine().startMicDeviceTest();
}

QCoro::Task<> RTCService::stopMicDeviceTest()
{
    return engine().stopMicDeviceTest();
}

QCoro::Task<> RTCService::setRemoteVolume(QString userId, double volume)
{
    return engine().setRemoteVolume(std::move(userId), volume);
}

QCoro::Task<> RTCService::setAEC(bool enabled, int level)
{
    return engine().setAEC(enabled, level);
}

void RTCService::setAGC(bool enabled, int level)
{
    engine().setAGC(enabled, level);
}

void RTCService::setAI(bool enabled)
{
    engine().setAI(enabled);
}

QCoro::Task<> RTCService::setMusicRobot(QString robotUserId)
{
    return engine().setMusicRobot(std::move(robotUserId));
}

QCoro::Task<> RTCService::broadcastMicrophoneMutedState(bool muted)
{
    return engine().broadcastMicrophoneMutedState(muted);
}

QCoro::Task<> RTCService::startSystemAudioLoopback(QString path)
{
    return engine().startSystemAudioLoopback(std::move(path));
}

void RTCService::stopSystemAudioLoopback()
{
    engine().stopSystemAudioLoopback();
}

QCoro::Task<> RTCService::setSystemAudioLoopbackVolume(double volume, bool enabled)
{
    return engine().setSystemAudioLoopbackVolume(volume, enabled);
}

bool RTCService::isUserIn(const QString &userId) const
{
    return engine().isUserIn(userId);
}

QSet<QString> RTCService::allUserIds() const
{
    return engine().allUserIds();
}

QString RTCService::currentChannelId() const
{
    return engine().currentChannelId();
}

std::chrono::milliseconds RTCService::enterRoomTimeDelay() const
{
    return engine().enterRoomTimeDelay();
}

void RTCService::forceMuted(bool value) { forBoth([value](RTCMixin &engine)
{
    engine.forceMuted.set(value); });
}

void RTCService::localMuted(bool value) { forBoth([value](RTCMixin &engine)
{
    engine.localMuted.set(value); });
}

void RTCService::remoteMuted(bool value) { forBoth([value](RTCMixin &engine)
{
    engine.remoteMuted.set(value); });
}

void RTCService::hotkeyPressDown(bool value) { forBoth([value](RTCMixin &engine)
{
    engine.hotkeyPressDown.set(value); });
}

void RTCService::autoInputSensitivity(bool value) { forBoth([value](RTCMixin &engine)
{
    engine.autoInputSensitivity = value; });
}

void RTCService::inputSensitivity(double value) { forBoth([value](RTCMixin &engine)
{
    engine.inputSensitivity = value; });
}

RtcStream<VoiceVolumeChangedEvent> RTCService::userVoiceVolumeChangedStream() const
{
    return {&engine(), &RTCMixin::userVoiceVolumeChanged};
}

RtcStream<double> RTCService::testerVolumeChangedStream() const
{
    return {&engine(), &RTCMixin::testerVolumeChanged};
}

RtcStream<ConnectionStatus> RTCService::connectionStatusChangedStream() const
{
    return {&engine(), &RTCMixin::connectionStatusChanged};
}

RtcStream<std::chrono::milliseconds> RTCService::connectionDelayChangedStream() const
{
    return {&engine(), &RTCMixin::connectionDelayChanged};
}

RtcStream<RtcEvent> RTCService::rtcControllerStream() const
{
    return {&engine(), &RTCMixin::rtcController};
}

RtcStream<RtcUserChangedEvent> RTCService::userChangedStream() const
{
    return {&engine(), &RTCMixin::userChanged};
}

RtcStream<QVariantMap> RTCService::mutedStateChangedStream() const
{
    return {&engine(), &RTCMixin::mutedStateChanged};
}

} // namespace zeph
