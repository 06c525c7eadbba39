#include "ui/pages/area/screen_share/screen_share_icon_listener.h"

#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "ui/pages/area/screen_share/screen_share_purchase_anchors.h"
#include "ui/pages/area/screen_share/video_player_icon.h"

#include <QHBoxLayout>

namespace zeph {

ScreenShareIconListener::ScreenShareIconListener(ShareScreenActionMixin::Holders holders, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_holders(std::move(holders))
    , m_child(child)
{
    setObjectName(QStringLiteral("ScreenShareIconListener"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    if (m_holders.purchase) {
        // The purchase opens from the picker's plan strip; its dialogs hang on this button.
        row->addWidget(ScreenSharePurchaseDialogAnchor::around(ScreenSharePurchaseHolders{m_holders.purchase, m_holders.share, m_holders.user},
                                                               child));
    } else {
        row->addWidget(child);
    }
    if (m_holders.share) {
        m_openTimes = m_holders.share->state().dialogOperationOpenTimes;
        connect(m_holders.share, &bloc::BlocBase::stateChanged, this, &ScreenShareIconListener::onState);
    }
}

ScreenShareIconListener *ScreenShareIconListener::ownCardShareButton(ShareScreenActionMixin::Holders holders, QWidget *parent)
{
    QPointer<ScreenShareBloc> share = holders.share;
    auto *icon = new VideoPlayerIcon(QStringLiteral("assets/vectors/screen_share/screen_sharing.svg"), [share] {
        if (share && !share->isClosed()) {
            share->add(ScreenShareButtonPressed{});
        }
    }, QStringLiteral("屏幕共享"));
    icon->setObjectName(QStringLiteral("ScreenShareButton"));
    return new ScreenShareIconListener(std::move(holders), icon, parent);
}

void ScreenShareIconListener::onState()
{
    const ScreenShareState &state = m_holders.share->state();
    if (state.dialogOperationOpenTimes == m_openTimes) {
        return;
    }
    m_openTimes = state.dialogOperationOpenTimes;
    ++m_seen;
    if (state.screenShareClaimProDialogShow) {
        auto claim = ShareScreenActionMixin::showClaimScreenShareProDialog(m_holders, this); // started, not awaited
    }
    if (state.screenShareConfigDialogShow) {
        auto picker = openPicker(m_holders, this); // started, not awaited
    }
}

QCoro::Task<> ScreenShareIconListener::openPicker(ShareScreenActionMixin::Holders holders, QPointer<ScreenShareIconListener> self)
{
    const std::function<void()> openInvitation = holders.openInvitation;
    auto picking = ShareScreenActionMixin::showScreenShareDialog(std::move(holders), QPointer<QWidget>(self.data()));
    const std::optional<ScreenShareBackType> result = co_await std::move(picking);
    if (result == ScreenShareBackType::screenShareBackInvitation && self && self->isVisible() && openInvitation) {
        openInvitation();
    }
}

} // namespace zeph
