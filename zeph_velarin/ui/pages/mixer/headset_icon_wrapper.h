#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include "ui/pages/mixer/volume_bar.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class MixerIcon;
class OverlayPopupMixin;

/// The headset: on or off; a click switches it, and hovering opens the headset volume popup
/// (0 to 120) outside the floating window. Rebuilt only when the voice entry or the switch
/// changes.
class HeadsetIconWrapper final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScale = 120;

    explicit HeadsetIconWrapper(MixerContext context, std::function<void()> onSecondaryTap = {}, QWidget *parent = nullptr);

    [[nodiscard]] MixerIcon *icon() const { return m_icon; }
    [[nodiscard]] OverlayPopupMixin &popup() const { return *m_popup; }
    [[nodiscard]] VolumeBar *volumeBar() const { return m_bar; }
    /// Icon rebuilds so far (tests of the narrow rebuild rule).
    [[nodiscard]] int rebuilds() const { return m_rebuilds; }

private:
    void rebuildIcon(bool headsetOn);
    void openPopup();

    MixerContext m_context;
    std::function<void()> m_onSecondaryTap;
    MixerIcon *m_icon = nullptr;
    OverlayPopupMixin *m_popup = nullptr;
    QPointer<VolumeBar> m_bar;
    int m_rebuilds = 0;
};

} // namespace zeph
