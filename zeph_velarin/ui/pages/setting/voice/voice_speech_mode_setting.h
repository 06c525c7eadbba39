#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include <QWidget>

namespace ui {
class RadioBar;
} // namespace ui

namespace zeph {

class PushToTalkHotkeyRow;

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
