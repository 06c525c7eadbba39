#pragma once

#include "uikit/interaction/interactive_view.h"
#include "ui/pages/mixer/mixer_context.h"

namespace zeph {

class HeadsetIconWrapper;
class MicrophoneIconWrapper;
class MixerBorder;
class MixerCallExitIcon;
class MixerUserAvatar;
class ImageSource;
class UserSource;

/// The strip's row: the framed controls (microphone, headset and, in a voice channel, leave
/// call) and the user's avatar. A click elsewhere on it jumps to the voice channel's area.
class MixerContainer final : public ui::InteractiveView {
    Q_OBJECT
public:
    MixerContainer(MixerContext context, QString uid, QWidget *parent, UserSource &users, ImageSource &images);

    [[nodiscard]] MixerBorder *border() const { return m_border; }
    [[nodiscard]] MicrophoneIconWrapper *microphone() const { return m_microphone; }
    [[nodiscard]] HeadsetIconWrapper *headset() const { return m_headset; }
    [[nodiscard]] MixerCallExitIcon *callExit() const { return m_callExit; }
    [[nodiscard]] MixerUserAvatar *avatar() const { return m_avatar; }

protected:
    void tapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void render(const MixerState &state);

    MixerContext m_context;
    MixerBorder *m_border = nullptr;
    MicrophoneIconWrapper *m_microphone = nullptr;
    HeadsetIconWrapper *m_headset = nullptr;
    MixerCallExitIcon *m_callExit = nullptr;
    MixerUserAvatar *m_avatar = nullptr;
};

} // namespace zeph
