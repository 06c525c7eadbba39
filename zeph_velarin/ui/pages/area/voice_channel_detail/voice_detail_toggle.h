#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {
class AreaVoiceDetailPageSwitchToggleWrapper;
} // namespace ui

namespace zeph {

class MainBlocsProvider;
class MixerBloc;
class NavBloc;

/// The app bar's voice detail toggle: shown while the user is in a voice channel, it follows the
/// show-detail setting and, clicked, warns on a locked page, leaves the area or channel settings
/// first, then sends the setting's opposite (synchronised with the server).
class VoiceDetailToggle final : public QWidget {
    Q_OBJECT
public:
    VoiceDetailToggle(MixerBloc *mixer, NavBloc *nav, QWidget *parent = nullptr);

    [[nodiscard]] ui::AreaVoiceDetailPageSwitchToggleWrapper *toggle() const { return m_toggle; }

private:
    void follow();

    QPointer<MixerBloc> m_mixer;
    QPointer<NavBloc> m_nav;
    ui::AreaVoiceDetailPageSwitchToggleWrapper *m_toggle;
};

/// The toggle over the tree's voice session and navigation; null without a voice session.
[[nodiscard]] QWidget *buildVoiceDetailToggle(MainBlocsProvider &tree);

} // namespace zeph
