#include "ui/pages/chat/send_bar/send_bar_tooltip_switcher.h"

#include "logic/bloc/sender/sender_bloc.h"
#include "logic/cubit/onboard/onboard_cubit.h"
#include "ui/pages/chat/send_bar/message_actions_mixin.h"

#include <QVBoxLayout>

namespace zeph {

SendBarTooltipSwitcher::SendBarTooltipSwitcher(SenderBloc &sender, OnBoardCubit *onBoard, QWidget *parent)
    : QWidget(parent)
    , m_sender(&sender)
    , m_onBoard(onBoard)
    , m_tooltip(new SendBarTooltip(this))
{
    setObjectName(QStringLiteral("SendBarTooltipSwitcher"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tooltip);
    connect(m_tooltip, &SendBarTooltip::closeClicked, this, [this] { dismissTooltip(); });
    connect(&sender, &bloc::BlocBase::stateChanged, this, [this] { update_(); });
    if (onBoard) {
        connect(onBoard, &bloc::BlocBase::stateChanged, this, [this] { update_(); });
    }
    update_();
}

void SendBarTooltipSwitcher::update_()
{
    const bool inMusic = m_sender && m_sender->state().mode == SenderMode::music;
    const int step = m_onBoard ? m_onBoard->state().musicRobotSendBarStep : OnBoardState::kNotLoaded;
    const bool shown = inMusic && step <= 2;
    if (shown != m_shown) {
        m_shown = shown;
        updateGeometry();
    }
    setVisible(m_shown);
}

void SendBarTooltipSwitcher::dismissTooltip()
{
    if (m_sender && m_sender->state().mode == SenderMode::music && m_onBoard) {
        MessageActionsMixin::run(m_onBoard->onboardClick(OnboardPage::musicBotSendBar));
    }
}

QSize SendBarTooltipSwitcher::sizeHint() const
{
    return m_shown ? m_tooltip->sizeHint() : QSize(0, 0);
}

} // namespace zeph
