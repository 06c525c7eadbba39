#pragma once

#include "data/models/voice_device.h"
#include "data/models/voice_quality.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace zeph {

/// The contract of a real-time engine behind `RTCService`. Every call runs on the UI thread.
class RTCBase {
public:
    virtual ~RTCBase() = default;

    /// The engine's class name as the log names it ("TRTC").
    [[nodiscard]] virtual QString className() const = 0;

    /// (Re)binds the engine to its SDK; an engine already bound only re-reads its enter delay.
    virtual void initSDK() = 0;
    /// Exits a room entered in the SDK (at the end of the run).
    virtual QCoro::Task<> close() = 0;

    /// Joins the voice room of the channel; true when the SDK room was entered.
    virtual QCoro::Task<bool> enterRoom(QString channelId, QString areaId) = 0;
    virtual QCoro::Task<> leaveRoom() = 0;
    virtual QCoro::Task<> setAudioQuality(VoiceQualityMode mode) = 0;
    virtual QCoro::Task<QList<VoiceDevice>> getVoiceDeviceList(VoiceDeviceType type) = 0;
    virtual QCoro::Task<> setCurrentDevice(VoiceDeviceType type, QString deviceId) = 0;
    /// `volume` is a fraction 0..1: the playback volume for the headset, the capture volume for
    /// the microphone.
    virtual QCoro::Task<> setCurrentDeviceVolume(VoiceDeviceType type, double volume) = 0;
    virtual QCoro::Task<> startMicDeviceTest() = 0;
    virtual QCoro::Task<> stopMicDeviceTest() = 0;
    /// 0 silences the user, 1 keeps the received level.
    virtual QCoro::Task<> setRemoteVolume(QString userId, double volume) = 0;
    virtual QCoro::Task<> setAEC(bool enabled, int level) = 0;
    virtual void setAGC(bool enabled, int level) = 0;
    virtual void setAI(bool enabled) = 0;
    /// The music robot's user id, whose presence flags joining users; "" knows no robot.
    virtual QCoro::Task<> setMusicRobot(QString robotUserId) = 0;
    virtual QCoro::Task<> broadcastMicrophoneMutedState(bool muted) = 0;
    virtual QCoro::Task<> startSystemAudioLoopback(QString path) = 0;
    virtual void stopSystemAudioLoopback() = 0;
    /// `volume` 0..1; 0 when not enabled.
    virtual QCoro::Task<> setSystemAudioLoopbackVolume(double volume, bool enabled) = 0;

protected:
    /// The engine's own part of the one-time initialisation.
    virtual QCoro::Task<> initEngine() = 0;
    /// Applies the effective local mute: `forced` by an administrator, `silent` by the user's
    /// switch, push-to-talk or the input sensitivity.
    virtual QCoro::Task<> applyMuteLocal(bool forced, bool silent) = 0;
    virtual QCoro::Task<> applyMuteAllRemote(bool muted) = 0;
    virtual QCoro::Task<> applyStartLocalAudio() = 0;
};

} // namespace zeph
