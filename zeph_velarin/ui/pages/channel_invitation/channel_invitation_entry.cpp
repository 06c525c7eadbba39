#include "ui/pages/channel_invitation/channel_invitation_entry.h"

#include "etc/toast/toast_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/mixer_holder.h"
#include "logic/provider/main_holder_slots.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "ui/pages/channel_invitation/channel_invitation_main_holder.h"
#include "ui/pages/channel_invitation/channel_invitation_badge.h"

#include <QHBoxLayout>

namespace zeph {

namespace {

ui::BoxedIcon *inviteIcon(const QString &source, QPointF offset, std::function<void()> onTap, QWidget *parent)
{
    ui::BoxedIconProps props;
    props.source = source;
    props.size = 20;
    props.tooltip = ChannelInvitationBadge::kTooltip;
    props.tooltipOffset = offset;
    props.onTap = std::move(onTap);
    auto *icon = new ui::BoxedIcon(props, parent);
    auto *layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(icon);
    return icon;
}

} // namespace

InvitationPresenter &invitationPresenterOf(MainBlocsProvider *tree)
{
    if (auto *holder = tree != nullptr ? tree->holderAs<ChannelInvitationMainHolder>(MainHolderRow::channelInvitation) : nullptr) {
        return holder->presenter();
    }
    static TokenOnlyInvitationPresenter standIn;
    return standIn;
}

void TokenOnlyInvitationPresenter::showInvitation(QWidget *, const AreaDetail &, const ChannelInviteDetail &detail)
{
    // The invite-others dialog is not built yet: say so, and have the token ready for it.
    ToastService::info(kWaiting);
    if (m_bloc != nullptr) {
        m_bloc->add(ChannelInvitationTokenGet{detail.areaId, detail.channelId});
    }
}

void inviteOthersToChannel(QWidget *context, InvitationPresenter &presenter, const AreaState &shownArea,
                           const QString &channelId, const QString &channelName)
{
    const AreaDetail area = shownArea.areaDetail();
    presenter.showInvitation(context, area, ChannelInviteDetail{channelName, channelId, area.id});
}

ChatHeaderChannelInvitation::ChatHeaderChannelInvitation(AreaBloc *bloc, Channel channel, InvitationPresenter *presenter,
                                                         QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_channel(std::move(channel))
    , m_presenter(presenter != nullptr ? *presenter : invitationPresenterOf(nullptr))
    , m_icon(inviteIcon(QStringLiteral("assets/vectors/area/invitation_channel_large.svg"), QPointF(0, -7),
                        [this] { press(); }, this))
{
    setObjectName(QStringLiteral("channelInvitation"));
}

void ChatHeaderChannelInvitation::press()
{
    if (m_bloc) {
        inviteOthersToChannel(this, m_presenter, m_bloc->state(), m_channel.id, m_channel.name);
    }
}

VoiceHeaderChannelInvitation::VoiceHeaderChannelInvitation(MixerHolder &mixer, std::function<AreaBloc *()> shownArea,
                                                           InvitationPresenter *presenter, QWidget *parent)
    : QWidget(parent)
    , m_mixer(&mixer)
    , m_shownArea(std::move(shownArea))
    , m_presenter(presenter != nullptr ? *presenter : invitationPresenterOf(nullptr))
    , m_icon(inviteIcon(QStringLiteral("assets/vectors/area/invitation_channel.svg"), QPointF(0, -5), [this] { press(); },
                        this))
{
    setObjectName(QStringLiteral("voiceChannelInvitation"));
}

void VoiceHeaderChannelInvitation::press()
{
    if (!m_mixer) {
        return;
    }
    const MixerView view = m_mixer->view();
    if (view.channelId.isEmpty()) {
        return;
    }
    AreaBloc *shown = m_shownArea ? m_shownArea() : nullptr;
    const std::optional<Channel> channel = shown != nullptr ? shown->state().getChannelById(view.channelId) : std::nullopt;
    // The voice channel may lie in another area than the one on screen: its area id comes from
    // the voice holder, its name only from the area on screen.
    AreaDetail area = shown != nullptr ? shown->state().areaDetail() : AreaDetail{};
    m_presenter.showInvitation(this, area,
                                                  ChannelInviteDetail{channel ? channel->name : QString(), view.channelId,
                                                                      view.channelAreaId});
}

} // namespace zeph
