#pragma once

#include "bloc/bloc.h"
#include "bloc/hydrated.h"
#include "logic/bloc/voice_setting/voice_setting_state.h"

#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>

namespace zeph {

class RTCMixin;

/// The voice engine's audio devices: the lists of microphones and headsets, the user's choice
/// of each (kept across restarts under the class name), the quality mode and the input
/// sensitivity. Follows devices that come and go by reading one type's list every 2 s in turn.
class VoiceSettingBloc final : public bloc::Hydrated<bloc::Bloc<VoiceSettingEvent, VoiceSettingState>> {
public:
    static constexpr std::chrono::milliseconds kPollInterval{2000};
    static inline const QString kMicrophoneToast = QStringLiteral("语音输入设备");
    static inline const QString kHeadsetToast = QStringLiteral("语音输出设备");

    /// `engine`: the voice engine; the process's TRTC engine when null.
    explicit VoiceSettingBloc(RTCMixin *engine = nullptr, QObject *parent = nullptr);
    ~VoiceSettingBloc() override;

    /// The poll runs (from the end of the start until the close).
    [[nodiscard]] bool polling() const { return m_poll.isActive(); }
    /// Sheets and benchmarks without an engine: starts from this state.
    void seedForPreview(VoiceSettingState state) { emitState(std::move(state)); }

protected:
    [[nodiscard]] std::optional<Json> toJson(const VoiceSettingState &state) const override;
    [[nodiscard]] std::optional<VoiceSettingState> fromJson(const Json &json) const override;
    void cancelRunning() override;

private:
    void log(const QString &text) const;
    void onPollTick();

    QCoro::Task<> onInitial(VoiceSettingInitial event, Emitter out);
    QCoro::Task<> onDeviceChanged(VoiceSettingDeviceChanged event, Emitter out);
    QCoro::Task<> onDevicesChanged(VoiceSettingDevicesChanged event, Emitter out);
    QCoro::Task<> onAudioQualityChanged(VoiceSettingAudioQualityChanged event, Emitter out);
    void onInputSensitivityChanged(VoiceSettingInputSensitivityChanged event, Emitter out);
    void onAutoInputSensitivityChanged(VoiceSettingAutoInputSensitivityChanged event, Emitter out);

    RTCMixin *m_engine;
    QTimer m_poll;
    VoiceDeviceType m_nextPoll = VoiceDeviceType::microphone;
};

} // namespace zeph
