#pragma once

#include "data/sdk/rtc/rtc_mixin.h"

namespace zeph {

/// The stand-by voice class: it keeps the shared state and the audio settings it is given, lists
/// no devices and completes every other operation at once without effect. It drives no SDK.
class Agora final : public RTCMixin {
    Q_OBJECT

public:
    /// The process-wide instance, created on first use.
    [[nodiscard]] static Agora &instance();

    [[nodiscard]] QString className() const override { return QStringLiteral("Agora"); }
    void initSDK() override {}
    QCoro::Task<> close() override { co_return; }
    QCoro::Task<bool> enterRoom(QString, QString) override { co_return false; }
    QCoro::Task<> leaveRoom() override { co_return; }
    QCoro::Task<> setAudioQuality(VoiceQualityMode) override { co_return; }
    QCoro::Task<QList<VoiceDevice>> getVoiceDeviceList(VoiceDeviceType) override { co_return QList<VoiceDevice>{}; }
    QCoro::Task<> setCurrentDevice(VoiceDeviceType, QString) override { co_return; }
    QCoro::Task<> setCurrentDeviceVolume(VoiceDeviceType, double) override { co_return; }
    QCoro::Task<> startMicDeviceTest() override { co_return; }
    QCoro::Task<> stopMicDeviceTest() override { co_return; }
    QCoro::Task<> setRemoteVolume(QString, double) override { co_return; }
    QCoro::Task<> setMusicRobot(QString) override { co_return; }
    QCoro::Task<> broadcastMicrophoneMutedState(bool) override { co_return; }
    QCoro::Task<> startSystemAudioLoopback(QString) override { co_return; }
    void stopSystemAudioLoopback() override {}
    QCoro::Task<> setSystemAudioLoopbackVolume(double, bool) override { co_return; }

protected:
    QCoro::Task<> initEngine() override { co_return; }
    QCoro::Task<> applyMuteLocal(bool, bool) override { co_return; }
    QCoro::Task<> applyMuteAllRemote(bool) override { co_return; }
    QCoro::Task<> applyStartLocalAudio() override { co_return; }

private:
    Agora() = default;
};

} // namespace zeph
