#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include <QWidget>

namespace zeph {

class HotkeyInput;

/// One voice action's binding, 566 x 41: a `HotkeyInput` showing the mixer's combination for
/// the row's type, recording while the mixer records that type; a tap asks the mixer to
/// record it, the clear mark to remove it. It rebuilds only when its own binding or the
/// recording type changes.
class HotkeyBindingRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 566;
    static constexpr int kHeight = 41;

    [[nodiscard]] HotkeyRecordingType type() const { return m_type; }
    [[nodiscard]] HotkeyInput *input() const { return m_input; }
    /// How often the control was given new values (tests and benchmarks).
    [[nodiscard]] int rebuilds() const { return m_rebuilds; }

protected:
    HotkeyBindingRow(MixerContext context, HotkeyRecordingType type, QWidget *parent);

private:
    void render(const HotkeyKeys &keys, bool recording);

    MixerContext m_context;
    HotkeyRecordingType m_type;
    HotkeyInput *m_input = nullptr;
    int m_rebuilds = 0;
};

// Each action's row only fixes its type (and object name); they declare nothing of their own
// to the meta-object system.

/// "麦克风开启/关闭".
class MicrophoneHotkeyRow final : public HotkeyBindingRow {
public:
    explicit MicrophoneHotkeyRow(MixerContext context, QWidget *parent = nullptr);
};

/// "扬声器开启/关闭".
class SpeakerHotkeyRow final : public HotkeyBindingRow {
public:
    explicit SpeakerHotkeyRow(MixerContext context, QWidget *parent = nullptr);
};

/// "自由发言/按键说话".
class FreeSpeechHotkeyRow final : public HotkeyBindingRow {
public:
    explicit FreeSpeechHotkeyRow(MixerContext context, QWidget *parent = nullptr);
};

/// The push-to-talk key of the speech mode section, "按键说话".
class PushToTalkHotkeyRow final : public HotkeyBindingRow {
public:
    explicit PushToTalkHotkeyRow(MixerContext context, QWidget *parent = nullptr);
};

/// "Music Bot 暂停/继续播放", while the music bot is switched on.
class MusicBotHotkeyRow final : public HotkeyBindingRow {
public:
    explicit MusicBotHotkeyRow(MixerContext context, QWidget *parent = nullptr);
};

} // namespace zeph
