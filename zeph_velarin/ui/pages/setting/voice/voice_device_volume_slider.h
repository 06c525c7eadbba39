#pragma once

#include "data/models/voice_quality.h"
#include "ui/pages/mixer/mixer_context.h"

#include <QWidget>

namespace zeph {

class VolumeBar;

/// The volume of one device type on its scale (200 for the microphone, 120 for the headset);
/// every move goes to the mixer, which applies and keeps it.
class VoiceDeviceVolumeSlider final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 115;

    VoiceDeviceVolumeSlider(MixerContext context, VoiceDeviceType type, QWidget *parent = nullptr);
    [[nodiscard]] VolumeBar *bar() const { return m_bar; }
    [[nodiscard]] static int scaleOf(VoiceDeviceType type) { return type == VoiceDeviceType::microphone ? 200 : 120; }

private:
    MixerContext m_context;
    VoiceDeviceType m_type;
    VolumeBar *m_bar = nullptr;
};

} // namespace zeph
