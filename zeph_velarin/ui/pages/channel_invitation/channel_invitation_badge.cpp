#include "ui/pages/channel_invitation/channel_invitation_badge.h"

#include "uikit/boxed_rows/boxed_icon.h"

#include <QHBoxLayout>

namespace zeph {

ChannelInvitationBadge::ChannelInvitationBadge(std::function<void()> onTap, QWidget *parent) : QWidget(parent)
{
    ui::BoxedIconProps props;
    props.source = QStringLiteral("assets/vectors/area/invitation_channel.svg");
    props.size = 28;
    props.tooltip = kTooltip;
    props.tooltipOffset = QPointF(0, 5);
    props.onTap = std::move(onTap);
    m_icon = new ui::BoxedIcon(props, this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_icon);
}

} // namespace zeph
