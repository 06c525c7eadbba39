#include "ui/pages/invitation_rewards/invitation_rewards_button.h"

#include "uikit/boxed_rows/boxed_icon.h"

#include <QHBoxLayout>

namespace zeph {

InvitationRewardsButton::InvitationRewardsButton(std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("InvitationRewardsButton"));
    ui::BoxedIconProps props;
    props.source = QStringLiteral("assets/vectors/invitations_rewards.svg");
    props.size = 16;
    props.tooltip = kTooltip;
    props.tooltipOffset = QPointF(0, -5);
    props.onTap = std::move(onTap);
    m_icon = new ui::BoxedIcon(props, this);
    // The icon is what a person presses; assistive tools name it by its purpose.
    m_icon->setObjectName(QStringLiteral("invitationRewardsIcon"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_icon);
}

} // namespace zeph
