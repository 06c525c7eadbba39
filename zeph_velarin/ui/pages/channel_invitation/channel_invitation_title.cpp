#include "ui/pages/channel_invitation/channel_invitation_title.h"

#include "app_theme/app_colors.h"
#include "ui/pages/channel_invitation/channel_invitation_views_parts.h"

#include <QHBoxLayout>

namespace zeph {

using namespace channel_invitation_views_parts;

ChannelInvitationTitle::ChannelInvitationTitle(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(oneLine(kText, app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::lightTextMuted), this));
}

} // namespace zeph
