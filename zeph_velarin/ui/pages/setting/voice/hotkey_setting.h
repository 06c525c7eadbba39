#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include <QWidget>

namespace zeph {

class HotkeyInput;

/// The hotkey bindings of the voice settings: microphone, headset and speech mode toggles, and
/// the music bot's while its switch is on. Shows each new state of the mixer.
class HotKeySetting final : public QWidget {
    Q_OBJECT
public:
    explicit HotKeySetting(MixerContext context, QWidget *parent = nullptr);

    /// The labels shown, in order.
    [[nodiscard]] QStringList labels() const;
    [[nodiscard]] HotkeyInput *input(HotkeyRecordingType type) const;

private:
    void render(const MixerState &state);

    MixerContext m_context;
    QList<std::pair<HotkeyRecordingType, HotkeyInput *>> m_inputs;
    QStringList m_labels;
};

} // namespace zeph
