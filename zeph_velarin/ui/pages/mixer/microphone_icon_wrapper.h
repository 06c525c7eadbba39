#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include <QWidget>

#include <functional>

namespace zeph {

class MicrophoneDisabledWrapper;
class MicrophoneEnabledWrapper;

/// The microphone of the strip, the voice channel card and the floating window: the closed
/// picture while the microphone is forbidden, else the allowed one. Outside the floating window
/// it sits in a `MixerListener`. Rebuilt only when the entry, the ban, the switch, the speech
/// mode or the talking flag changes.
class MicrophoneIconWrapper final : public QWidget {
    Q_OBJECT
public:
    explicit MicrophoneIconWrapper(MixerContext context, std::function<void()> onSecondaryTap = {}, QWidget *parent = nullptr);

    /// The view shown now: one of the two wrappers.
    [[nodiscard]] MicrophoneEnabledWrapper *enabledView() const;
    [[nodiscard]] MicrophoneDisabledWrapper *disabledView() const;
    [[nodiscard]] int rebuilds() const { return m_rebuilds; }

private:
    struct Inputs {
        bool voiceEntered = false;
        bool forbidden = false;
        bool microphoneEnabled = true;
        bool isFreeSpeech = true;
        bool talking = false;
        qint64 forceMutedEndTime = 0;
        friend bool operator==(const Inputs &, const Inputs &) = default;
    };
    void rebuild(const Inputs &inputs);

    MixerContext m_context;
    std::function<void()> m_onSecondaryTap;
    QWidget *m_holder = nullptr;
    QWidget *m_shown = nullptr;
    int m_rebuilds = 0;
};

} // namespace zeph
