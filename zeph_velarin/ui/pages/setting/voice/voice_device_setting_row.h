#pragma once

#include "data/models/voice_quality.h"
#include "ui/pages/mixer/mixer_context.h"

#include <QWidget>

namespace zeph {

class VoiceDeviceSelector;
class VoiceDeviceVolumeSlider;
class VoiceSettingBloc;

/// One device type's row: its title, then the device selector at the left and, at the right,
/// the type's icon and volume slider.
class VoiceDeviceSettingRow final : public QWidget {
    Q_OBJECT
public:
    VoiceDeviceSettingRow(MixerContext context, VoiceSettingBloc &devices, VoiceDeviceType type, QString title,
                          QWidget *parent = nullptr);
    [[nodiscard]] VoiceDeviceType type() const { return m_type; }
    [[nodiscard]] VoiceDeviceSelector *selector() const { return m_selector; }
    [[nodiscard]] VoiceDeviceVolumeSlider *slider() const { return m_slider; }

private:
    VoiceDeviceType m_type;
    VoiceDeviceSelector *m_selector = nullptr;
    VoiceDeviceVolumeSlider *m_slider = nullptr;
};

} // namespace zeph
