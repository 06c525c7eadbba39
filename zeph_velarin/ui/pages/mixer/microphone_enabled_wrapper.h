#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include "ui/pages/mixer/volume_bar.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class MixerIcon;
class OverlayPopupMixin;

/// What the allowed microphone shows.
struct MicrophoneInputs {
    bool isFreeSpeech = true;
    bool talking = false;
    bool microphoneOn = true;
    friend bool operator==(const MicrophoneInputs &, const MicrophoneInputs &) = default;
};

/// The allowed microphone: the open-microphone or push-to-talk picture, lit while talking; a
/// click switches it, and hovering opens the microphone volume popup (0 to 200) outside the
/// floating window.
class MicrophoneEnabledWrapper final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScale = 200;

    MicrophoneEnabledWrapper(MixerContext context, MicrophoneInputs inputs, std::function<void()> onSecondaryTap = {},
                             QWidget *parent = nullptr);

    void setInputs(MicrophoneInputs inputs);
    [[nodiscard]] const MicrophoneInputs &inputs() const { return m_inputs; }
    [[nodiscard]] MixerIcon *icon() const { return m_icon; }
    [[nodiscard]] OverlayPopupMixin &popup() const { return *m_popup; }
    /// The popup's slider while it is open.
    [[nodiscard]] VolumeBar *volumeBar() const { return m_bar; }

private:
    void rebuildIcon();
    void openPopup();

    MixerContext m_context;
    MicrophoneInputs m_inputs;
    std::function<void()> m_onSecondaryTap;
    MixerIcon *m_icon = nullptr;
    OverlayPopupMixin *m_popup = nullptr;
    QPointer<VolumeBar> m_bar;
};

} // namespace zeph
