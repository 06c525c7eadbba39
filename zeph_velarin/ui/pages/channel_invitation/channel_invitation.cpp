#include "ui/pages/channel_invitation/channel_invitation.h"

#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "ui/pages/channel_invitation/channel_invitation_title.h"
#include "ui/pages/channel_invitation/channel_invitation_content.h"
#include "ui/pages/channel_invitation/channel_invitation_button.h"
#include "ui/pages/channel_invitation/channel_invitation_wrapper.h"
#include "ui/pages/channel_invitation/channel_invitation_views_parts.h"

#include <QVBoxLayout>

namespace zeph {

using namespace channel_invitation_views_parts;

ChannelInvitation::ChannelInvitation(const ChannelInvitationDetailModel &detail, ChannelInvitationBloc *invitations,
                                     std::function<NavBloc *()> nav, ImageSource &images, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QWidget;
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(new ChannelInvitationTitle(column));
    columnLayout->addWidget(new ChannelInvitationContent(detail, images, column));
    if (!detail.expired()) {
        m_button = new ChannelInvitationButton(detail, invitations, std::move(nav), column);
        columnLayout->addWidget(m_button);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(new ChannelInvitationWrapper(column, this));
    layout->addStretch();
    setFixedWidth(kDialogWidth);
}

} // namespace zeph
