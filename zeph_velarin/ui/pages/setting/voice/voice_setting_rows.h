#pragma once

#include "data/models/voice_quality.h"
#include "ui/pages/mixer/mixer_context.h"

#include <QPointer>
#include <QWidget>

namespace ui {
class RadioBar;
} // namespace ui

namespace zeph {

class MicrophoneTester;
class PushToTalkHotkeyRow;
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

/// The microphone test: the tester's button and its 46 marks, following the mixer's testing
/// flag and level; the button starts or stops the mixer's test.
class MicrophoneTesterRow final : public QWidget {
    Q_OBJECT
public:
    explicit MicrophoneTesterRow(MixerContext context, QWidget *parent = nullptr);
    [[nodiscard]] MicrophoneTester *tester() const { return m_tester; }

private:
    MicrophoneTester *m_tester = nullptr;
};

/// "语音输入模式": the "自由发言" and "按键说话" radios over the mixer's speech mode, and the
/// push-to-talk key, shown (and recordable) in both modes.
class VoiceSpeechModeSetting final : public QWidget {
    Q_OBJECT
public:
    explicit VoiceSpeechModeSetting(MixerContext context, QWidget *parent = nullptr);
    [[nodiscard]] ui::RadioBar *freeSpeech() const { return m_freeSpeech; }
    [[nodiscard]] ui::RadioBar *pushToTalk() const { return m_pushToTalk; }
    [[nodiscard]] PushToTalkHotkeyRow *key() const { return m_key; }

private:
    ui::RadioBar *m_freeSpeech = nullptr;
    ui::RadioBar *m_pushToTalk = nullptr;
    PushToTalkHotkeyRow *m_key = nullptr;
};

} // namespace zeph
