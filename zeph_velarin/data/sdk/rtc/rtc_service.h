#pragma once

#include "data/models/voice_device.h"
#include "data/models/voice_quality.h"
#include "data/sdk/rtc/rtc_records.h"
#include "data/sdk/rtc/rtc_stream.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <chrono>

namespace zeph {

class RTCMixin;

/// The one door to the real-time voice engines: a cheap value that picks an engine on every call
/// (ZEPH_DEV_FORCED_TRTC, then ZEPH_DEV_FORCED_AGORA or a non-voice type pick the stand-by class)
/// and forwards to it. The engines are process-wide and live for the whole process. UI thread only.
class RTCService {
public:
    explicit RTCService(RTCType type = RTCType::trtc)
        : m_type(type)
    {
    }

    [[nodiscard]] RTCType type() const { return m_type; }
    /// The engine the switches and the type choose.
    [[nodiscard]] RTCMixin &engine() const;

    /// Initialises both engines once and logs how long it took.
    QCoro::Task<> init();
    void login(const QString &signature, const QString &uid);
    /// Both engines forget the user; callbacks are then ignored.
    void logout();
    /// The chosen engine binds its SDK again (or only re-reads its enter delay).
    void setCurrentUid();
    /// Exits a voice room entered in the SDK; decided by the type alone.
    QCoro::Task<> close();
    /// Makes sure both engines exist; releases nothing.
    void dispose();

    /// True when the SDK room was entered.
    QCoro::Task<bool> enterRoom(QString channelId, QString areaId);
    QCoro::Task<> leaveRoom();
    QCoro::Task<> setAudioQuality(VoiceQualityMode mode);
    QCoro::Task<QList<VoiceDevice>> getVoiceDeviceList(VoiceDeviceType type);
    QCoro::Task<> setCurrentDevice(VoiceDeviceType type, QString deviceId);
    QCoro::Task<> setCurrentDeviceVolume(VoiceDeviceType type, double volume);
    QCoro::Task<> startMicDeviceTest();
    QCoro::Task<> stopMicDeviceTest();
    QCoro::Task<> setRemoteVolume(QString userId, double volume);
    QCoro::Task<> setAEC(bool enabled, int level);
    void setAGC(bool enabled, int level);
    void setAI(bool enabled);
    QCoro::Task<> setMusicRobot(QString robotUserId);
    QCoro::Task<> broadcastMicrophoneMutedState(bool muted);
    QCoro::Task<> startSystemAudioLoopback(QString path);
    void stopSystemAudioLoopback();
    QCoro::Task<> setSystemAudioLoopbackVolume(double volume, bool enabled);

    [[nodiscard]] bool isUserIn(const QString &userId) const;
    [[nodiscard]] QSet<QString> allUserIds() const;
    [[nodiscard]] QString currentChannelId() const;
    [[nodiscard]] std::chrono::milliseconds enterRoomTimeDelay() const;

    // Setters that write both engines.
    void forceMuted(bool value);
    void localMuted(bool value);
    void remoteMuted(bool value);
    void hotkeyPressDown(bool value);
    void autoInputSensitivity(bool value);
    void inputSensitivity(double value);

    [[nodiscard]] RtcStream<VoiceVolumeChangedEvent> userVoiceVolumeChangedStream() const;
    [[nodiscard]] RtcStream<double> testerVolumeChangedStream() const;
    [[nodiscard]] RtcStream<ConnectionStatus> connectionStatusChangedStream() const;
    [[nodiscard]] RtcStream<std::chrono::milliseconds> connectionDelayChangedStream() const;
    [[nodiscard]] RtcStream<RtcEvent> rtcControllerStream() const;
    [[nodiscard]] RtcStream<RtcUserChangedEvent> userChangedStream() const;
    [[nodiscard]] RtcStream<QVariantMap> mutedStateChangedStream() const;

private:
    RTCType m_type;
};

} // namespace zeph
