#pragma once

#include "ui/pages/mixer/volume_bar.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class MixerIcon;
class OverlayPopupMixin;
class ScreenShareVolumeSource;

/// The share viewer's volume icon: a click mutes or unmutes the side the user is on (the own
/// share or a watched one); hovering opens a slider above it (0 to 100 for the sharer, 0 to
/// 200 for a watcher). The icon rebuilds only when the mute changes.
class MixerIconShareScreenWrapper final : public QWidget {
    Q_OBJECT
public:
    explicit MixerIconShareScreenWrapper(ScreenShareVolumeSource &source, QWidget *parent = nullptr);

    [[nodiscard]] MixerIcon *icon() const { return m_icon; }
    [[nodiscard]] OverlayPopupMixin &popup() const { return *m_popup; }
    [[nodiscard]] VolumeBar *volumeBar() const { return m_bar; }

private:
    void follow();
    void rebuildIcon();
    void openPopup();

    QPointer<ScreenShareVolumeSource> m_source;
    MixerIcon *m_icon = nullptr;
    OverlayPopupMixin *m_popup = nullptr;
    QPointer<VolumeBar> m_bar;
    bool m_mute = false;
};

} // namespace zeph
