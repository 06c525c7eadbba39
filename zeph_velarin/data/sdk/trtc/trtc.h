#pragma once

#include "data/sdk/rtc/rtc_mixin.h"
#include "json_qt/json_qt.h"

#include <QHash>

#include <functional>

namespace rtc_standin {
class TrtcSdk;
class TrtcDeviceManager;
} // namespace rtc_standin

namespace zeph {

/// The working voice engine: the shared engine state over the real-time SDK. The SDK's
/// callbacks reach `onTrtcListener` on the UI thread; they change nothing while nobody is
/// signed in. UI thread only.
class TRTC final : public RTCMixin {
    Q_OBJECT

public:
    using SdkSource = std::function<rtc_standin::TrtcSdk *()>;

    /// The process-wide engine over the SDK's shared instance, created on first use.
    [[nodiscard]] static TRTC &instance();
    /// An engine over the SDK `source` gives when it binds (a further client in tests).
    explicit TRTC(SdkSource source, QObject *parent = nullptr);
    ~TRTC() override;

    [[nodiscard]] QString className() const override { return QStringLiteral("TRTC"); }
    void initSDK() override;
    QCoro::Task<> close() override;

    QCoro::Task<bool> enterRoom(QString channelId, QString areaId) override;
    QCoro::Task<> leaveRoom() override;
    QCoro::Task<> setAudioQuality(VoiceQualityMode mode) override;
    QCoro::Task<QList<VoiceDevice>> getVoiceDeviceList(VoiceDeviceType type) override;
    QCoro::Task<> setCurrentDevice(VoiceDeviceType type, QString deviceId) override;
    QCoro::Task<> setCurrentDeviceVolume(VoiceDeviceType type, double volume) override;
    QCoro::Task<> startMicDeviceTest() override;
    QCoro::Task<> stopMicDeviceTest() override;
    QCoro::Task<> setRemoteVolume(QString userId, double volume) override;
    QCoro::Task<> setAEC(bool enabled, int level) override;
    void setAGC(bool enabled, int level) override;
    void setAI(bool enabled) override;
    QCoro::Task<> setMusicRobot(QString robotUserId) override;
    QCoro::Task<> broadcastMicrophoneMutedState(bool muted) override;
    QCoro::Task<> startSystemAudioLoopback(QString path) override;
    void stopSystemAudioLoopback() override;
    QCoro::Task<> setSystemAudioLoopbackVolume(double volume, bool enabled) override;

    /// Noise suppression from the stored AI switch.
    void applyAI();
    void setANS(bool enabled, int level);

    /// The SDK callback listener: one dispatch per callback kind.
    void onTrtcListener(const QString &kind, const json_qt::Json &payload);
    /// The muted value of a peer's message: "1" → 1, "0" → 0, the wrapped quoted form read
    /// inside its quotes, anything else 0.
    [[nodiscard]] static int validateMessageIfNeeded(const QString &message);

    [[nodiscard]] bool inRoom() const { return m_inRoom; }
    [[nodiscard]] int audioQuality() const { return m_audioQuality; }
    [[nodiscard]] int bitRate() const { return m_bitRate; }
    [[nodiscard]] int captureVolume() const { return m_captureVolume; }
    [[nodiscard]] rtc_standin::TrtcSdk *sdk() const { return m_trtc; }

protected:
    QCoro::Task<> initEngine() override;
    QCoro::Task<> applyMuteLocal(bool forced, bool silent) override;
    QCoro::Task<> applyMuteAllRemote(bool muted) override;
    QCoro::Task<> applyStartLocalAudio() override;

private:
    using Handler = void (TRTC::*)(const json_qt::Json &payload);
    /// Binds the SDK; throws when there is none.
    void bindSdk();
    void callExperimentalAPI(const json_qt::Json &document);
    QCoro::Task<> restartLocalAudio();

    void onEnterRoom(const json_qt::Json &payload);
    void onExitRoom(const json_qt::Json &payload);
    void onRemoteUserEnterRoom(const json_qt::Json &payload);
    void onRemoteUserLeaveRoom(const json_qt::Json &payload);
    void onNetworkQuality(const json_qt::Json &payload);
    void onConnectionLost(const json_qt::Json &payload);
    void onTryToReconnect(const json_qt::Json &payload);
    void onConnectionRecovery(const json_qt::Json &payload);
    void onSpeedTest(const json_qt::Json &payload);
    void onUserVoiceVolume(const json_qt::Json &payload);
    void onCustomCmdMsg(const json_qt::Json &payload);
    void onDeviceChange(const json_qt::Json &payload);
    void onTestMicVolume(const json_qt::Json &payload);
    void onErrorCallback(const json_qt::Json &payload);
    void onWarningCallback(const json_qt::Json &payload);
    [[nodiscard]] static const QHash<QString, Handler> &dispatchTable();

    SdkSource m_source;
    rtc_standin::TrtcSdk *m_trtc = nullptr;
    rtc_standin::TrtcDeviceManager *m_deviceManager = nullptr;
    int m_audioQuality = 2;
    int m_bitRate = 64;
    bool m_inRoom = false;
    // Joins and leaves in the order called: the last one wins.
    quint64 m_roomSerial = 0;
    bool m_roomWanted = false;
    bool m_captureMuted = false;
    int m_captureVolume = 0;
};

} // namespace zeph
