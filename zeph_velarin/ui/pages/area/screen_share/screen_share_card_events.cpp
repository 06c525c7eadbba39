#include "ui/pages/area/screen_share/screen_share_card_events.h"

#include "etc/toast/toast_service.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc_holder.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/pages/area/screen_share/screen_share_icon_listener.h"


namespace zeph {

ScreenShareCardEvents::ScreenShareCardEvents(std::function<ShareScreenActionMixin::Holders()> holders,
                                             std::function<QString()> watchedUid, QObject *parent)
    : QObject(parent)
    , m_holders(std::move(holders))
    , m_watchedUid(std::move(watchedUid))
{
}

ScreenShareCardEvents::~ScreenShareCardEvents() = default;

ShareScreenActionMixin::Holders ScreenShareCardEvents::holders() const
{
    return m_holders ? m_holders() : ShareScreenActionMixin::Holders{};
}

bool ScreenShareCardEvents::isScreenSharing() const
{
    const QPointer<ScreenShareBloc> share = holders().share;
    return share && share->isScreenSharing();
}

QString ScreenShareCardEvents::watchedUid() const
{
    return m_watchedUid ? m_watchedUid() : QString();
}

bool ScreenShareCardEvents::isFullScreen() const
{
    const QPointer<ScreenShareBloc> share = holders().share;
    return share && share->state().screenShareFullState;
}

void ScreenShareCardEvents::leaveFullScreen()
{
    const QPointer<ScreenShareBloc> share = holders().share;
    if (share && !share->isClosed()) {
        share->add(ScreenShareFullScreenEnter{false});
    }
}

void ScreenShareCardEvents::startRequested(QWidget *anchor)
{
    ShareScreenActionMixin::Holders found = holders();
    const QPointer<ScreenShareBloc> share = found.share;
    if (!share || share->isClosed() || anchor == nullptr) {
        ToastService::info(QStringLiteral("屏幕共享暂不可用"));
        return;
    }
    if (share->isPressBusy()) {
        return; // the last press is still asking the server
    }
    // A listener per press, made before the press so it sees the request the press raises, and
    // deaf once it has acted (or at the next press): the share viewer's own listener answers that
    // viewer's requests. It stays on the button as the context of the dialogs it opened.
    if (m_listener && m_listenerShare) {
        QObject::disconnect(m_listenerShare, nullptr, m_listener, nullptr);
    }
    auto *listener = new ScreenShareIconListener(std::move(found), new QWidget, anchor);
    listener->setObjectName(QStringLiteral("voiceCardShareListener"));
    listener->setGeometry(0, 0, 0, 0);
    listener->show();
    m_listener = listener;
    m_listenerShare = share;
    connect(share, &bloc::BlocBase::stateChanged, listener, [share, listener] {
        if (listener->requestsSeen() > 0) {
            QObject::disconnect(share, nullptr, listener, nullptr);
        }
    });
    share->add(ScreenShareButtonPressed{});
}

void ScreenShareCardEvents::stopRequested()
{
    const QPointer<ScreenShareBloc> share = holders().share;
    if (share && !share->isClosed()) {
        share->add(ScreenShareBroadcasterStop{});
    }
}

ScreenShareCardEvents *ScreenShareCardEvents::of(MainBlocsProvider &tree)
{
    if (auto *made = tree.findChild<ScreenShareCardEvents *>(QString(), Qt::FindDirectChildrenOnly)) {
        return made;
    }
    const QPointer<MainBlocsProvider> scope(&tree);
    return new ScreenShareCardEvents(
        [scope] { return ShareScreenActionMixin::holdersOf(scope.data()); },
        [scope] {
            VoiceChannelDetailBloc *detail =
                scope ? voiceChannelDetailBlocOf(scope->holderAs<VoiceChannelDetailHolder>(MainHolderRow::voiceChannelDetail)) : nullptr;
            return detail ? detail->state().currentEnterUid : QString();
        },
        &tree);
}

void ScreenShareCardEvents::install(VoiceBandParts &band)
{
    band.shareEvents = [](MainBlocsProvider &tree) -> VoiceCardShareEvents * { return of(tree); };
}

} // namespace zeph
