#pragma once

#include "ui/pages/area/screen_share/share_screen_action_mixin.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

/// Wraps a share button (the own member card's, the share viewer's settings icon) and opens the
/// share dialogs when the share holder asks: at each new dialog request, the trial dialog or the
/// picker; a picker closed through its invitation link opens the rewards page while this
/// listener is still shown. Given the purchase holder, it nests the purchase dialogs' anchors
/// around the button (`ScreenSharePurchaseDialogAnchor::around`).
class ScreenShareIconListener final : public QWidget {
    Q_OBJECT
public:
    ScreenShareIconListener(ShareScreenActionMixin::Holders holders, QWidget *child, QWidget *parent = nullptr);

    /// The own voice card's share button (a share icon that sends the press), in its listener.
    [[nodiscard]] static ScreenShareIconListener *ownCardShareButton(ShareScreenActionMixin::Holders holders, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *child() const { return m_child; }
    /// Dialog requests acted on so far.
    [[nodiscard]] int requestsSeen() const { return m_seen; }

private:
    void onState();
    static QCoro::Task<> openPicker(ShareScreenActionMixin::Holders holders, QPointer<ScreenShareIconListener> self);

    ShareScreenActionMixin::Holders m_holders;
    QWidget *m_child;
    int m_openTimes = 0;
    int m_seen = 0;
};

} // namespace zeph
