#include "ui/pages/channel_invitation/channel_invitation_button.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_route.h"

#include <QHBoxLayout>

namespace zeph {

ChannelInvitationButton::ChannelInvitationButton(const ChannelInvitationDetailModel &detail,
                                                 ChannelInvitationBloc *invitations, std::function<NavBloc *()> nav,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_invitations(invitations)
    , m_nav(std::move(nav))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 17, 0, 0);
    if (detail.expired()) {
        setFixedHeight(0);
        return;
    }
    ui::BoxedTextProps props;
    props.text = kText;
    props.style = app_theme::AppTextStyle::standard().withSize(14);
    props.buttonTextType = ui::ButtonTextType::confirmButtonType;
    props.action = [this] { press(); };
    m_button = new ui::BoxedText(props, this);
    layout->addStretch();
    layout->addWidget(m_button);
    layout->addStretch();
}

void ChannelInvitationButton::press()
{
    NavBloc *nav = m_nav ? m_nav() : nullptr;
    if (nav != nullptr && nav->state().isLock) {
        nav->add(NavChangeLockResultAndShake{NavBloc::kLockWarning});
    } else if (m_invitations) {
        const auto &state = m_invitations->state();
        m_invitations->add(ChannelToEnterChannel{state.areaId, state.channelId, std::nullopt});
    }
    if (auto *route = ui::DialogRoute::of(this)) {
        route->pop();
    }
}

} // namespace zeph
