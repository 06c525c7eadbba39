#pragma once

#include "ui/pages/area/screen_share/screen_share_icon_listener.h"
#include "ui/pages/area/screen_share/share_screen_action_mixin.h"
#include "ui/pages/area/voice_channel_detail/voice_band_context.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace zeph {

class MainBlocsProvider;

/// The voice band's share events over the share holder: the own card's start button sends the
/// press and opens the trial dialog or the picker when the holder asks, its stop icon ends the
/// share, and the band reads sharing, the watched member and full screen from the holders.
class ScreenShareCardEvents final : public QObject, public VoiceCardShareEvents {
    Q_OBJECT
public:
    /// `holders`: the share holders of the band's window; `watchedUid`: the member whose share
    /// is shown ("" for none).
    ScreenShareCardEvents(std::function<ShareScreenActionMixin::Holders()> holders, std::function<QString()> watchedUid,
                          QObject *parent = nullptr);
    ~ScreenShareCardEvents() override;

    [[nodiscard]] bool isScreenSharing() const override;
    [[nodiscard]] QString watchedUid() const override;
    [[nodiscard]] bool isFullScreen() const override;
    void leaveFullScreen() override;
    void startRequested(QWidget *anchor) override;
    void stopRequested() override;

    /// The listener of the latest press (null before one, or once its button is gone).
    [[nodiscard]] ScreenShareIconListener *lastListener() const { return m_listener; }

    /// The share events of `tree`'s band, over its share and voice detail holders; made once per
    /// tree and owned by it.
    [[nodiscard]] static ScreenShareCardEvents *of(MainBlocsProvider &tree);
    /// Has every band built with `band` use the share events of its tree.
    static void install(VoiceBandParts &band);

private:
    [[nodiscard]] ShareScreenActionMixin::Holders holders() const;

    std::function<ShareScreenActionMixin::Holders()> m_holders;
    std::function<QString()> m_watchedUid;
    QPointer<ScreenShareIconListener> m_listener;
    QPointer<ScreenShareBloc> m_listenerShare;
};

} // namespace zeph
