#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include <QWidget>

namespace zeph {

class HeadsetIconWrapper;
class MicrophoneIconWrapper;
class MixerCallExitIcon;
class VoiceFloatingSpeechTypeSwitcher;

/// The floating window's controls in one row: the microphone, the speech mode, the headset and
/// leaving the call, with the voice strip's own behaviour (no hover popups while floating).
class VoiceFloatingMixer final : public QWidget {
    Q_OBJECT
public:
    explicit VoiceFloatingMixer(MixerContext context, QWidget *parent = nullptr);

    [[nodiscard]] MicrophoneIconWrapper *microphone() const { return m_microphone; }
    [[nodiscard]] VoiceFloatingSpeechTypeSwitcher *speechType() const { return m_speechType; }
    [[nodiscard]] HeadsetIconWrapper *headset() const { return m_headset; }
    [[nodiscard]] MixerCallExitIcon *callExit() const { return m_callExit; }

private:
    MicrophoneIconWrapper *m_microphone = nullptr;
    VoiceFloatingSpeechTypeSwitcher *m_speechType = nullptr;
    HeadsetIconWrapper *m_headset = nullptr;
    MixerCallExitIcon *m_callExit = nullptr;
};

} // namespace zeph
