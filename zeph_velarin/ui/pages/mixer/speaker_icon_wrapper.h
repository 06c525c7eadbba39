#pragma once

#include "logic/bloc/area/area_event.h"

#include "ui/pages/mixer/volume_bar.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace zeph {

class AreaBloc;
class MixerIcon;
class OverlayPopupMixin;
class UserVoiceProvider;

/// One person's playback volume as a speaker icon: a click mutes or unmutes (stored at once),
/// hovering opens a slider from 0 to the volume scale whose moves apply at once and whose
/// drag's end stores. Follows the stored value.
class SpeakerIconWrapper final : public QWidget {
    Q_OBJECT
public:
    /// Where the volume changes go: the area holder of the shown area, as a rule.
    using Send = std::function<void(const AreaUserVolumeChange &)>;

    SpeakerIconWrapper(QString uid, Send send, UserVoiceProvider &voices, std::function<void()> onSecondaryTap = {},
                       QWidget *parent = nullptr);

    /// Sends to `area` while it is open.
    [[nodiscard]] static Send toArea(AreaBloc *area);

    void setUserId(const QString &uid);
    [[nodiscard]] double shownVolume() const { return m_volume; }
    [[nodiscard]] bool on() const { return m_on; }
    [[nodiscard]] MixerIcon *icon() const { return m_icon; }
    [[nodiscard]] OverlayPopupMixin &popup() const { return *m_popup; }
    [[nodiscard]] VolumeBar *volumeBar() const { return m_bar; }

private:
    void setVolume();
    void rebuildIcon();
    void toggle();
    void openPopup();
    void send(double shown, bool save);

    QString m_uid;
    Send m_send;
    QPointer<UserVoiceProvider> m_voices;
    std::function<void()> m_onSecondaryTap;
    double m_volume = 0;
    bool m_on = true;
    MixerIcon *m_icon = nullptr;
    OverlayPopupMixin *m_popup = nullptr;
    QPointer<VolumeBar> m_bar;
};

} // namespace zeph
