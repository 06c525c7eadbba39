#include "ui/pages/chat/messages/first_message/message_hello_layout.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/area/area_state.h"
#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "ui/pages/chat/messages/first_message/area_grid_list_basic.h"
#include "ui/pages/chat/messages/first_message/message_hello_parts.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <functional>

namespace zeph {

using namespace message_hello_parts;

namespace {

constexpr QRgb kBorder = app_theme::AppColors::hoverVeil;
const QString kLockedText = QStringLiteral("注意！你尚未保存更改！");

} // namespace

// ---- layout ----

MessageHelloLayout::MessageHelloLayout(MessageHelloServices services, const Message &marker, QWidget *parent)
    : QWidget(parent)
    , m_services(std::move(services))
    , m_areaId(marker.common().areaId)
{
    setFixedHeight(kHeight);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 119, 20, 0);
    column->setSpacing(0);
    auto *title = label(QStringLiteral("游戏记忆由此开始"), 24, 500, AppColors::textStandard);
    title->setObjectName(QStringLiteral("helloTitle"));
    column->addWidget(title);
    column->addSpacing(4);
    column->addWidget(label(QStringLiteral("你已成功建立域，在聊天开始前你可以尝试："), 14, 400, AppColors::textSecondary));
    column->addSpacing(46);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(25, 0, 25, 0);
    row->setSpacing(20);
    row->addStretch(1);
    m_cards[0] = new MessageHelloCard(MessageHelloCardType::create, QStringLiteral("创建频道"), QStringLiteral("专属游戏空间"),
                                      QStringLiteral("开始创建"), {});
    m_cards[1] = new MessageHelloCard(MessageHelloCardType::invite, QStringLiteral("邀请好友加入"),
                                      QStringLiteral("与好友一起开黑"), QStringLiteral("创建邀请"), [this] { inviteTapped(); });
    m_cards[2] = new MessageHelloCard(MessageHelloCardType::chatBot, QStringLiteral("与chat bot聊天"),
                                      QStringLiteral("简单聊一聊"), QStringLiteral("开始使用"), [this] { chatBotTapped(); });
    for (auto *card : m_cards) {
        row->addWidget(card, 1);
    }
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);

    // The create card acts only with the privilege to manage channels, and comes alive with it.
    if (m_services.area) {
        bloc::observeSelect(
            *m_services.area, this, [](const AreaState &s) { return s.canManageChannel(); },
            [this](bool can) { m_cards[0]->setAction(can ? std::function<void()>([this] { createTapped(); }) : nullptr); });
    }
    if (m_services.timeline) {
        bloc::observeSelect(
            *m_services.timeline, this, [](const ChattingState &s) { return borderFor(s.messages()); },
            [this](bool border) {
                m_border = border;
                update();
            });
    }
}

MessageHelloCard *MessageHelloLayout::card(MessageHelloCardType type) const
{
    switch (type) {
    case MessageHelloCardType::create: return m_cards[0];
    case MessageHelloCardType::invite: return m_cards[1];
    case MessageHelloCardType::chatBot: return m_cards[2];
    }
    return nullptr;
}

bool MessageHelloLayout::borderFor(const QList<Message> &messages)
{
    // The marker does not count.
    int shown = 0;
    for (const Message &m : messages) {
        if (m.kind() != MessageKind::first && !ExtensionMessageStatus::isRecall(m) && ++shown >= 2) {
            return true;
        }
    }
    return false;
}

void MessageHelloLayout::paintEvent(QPaintEvent *)
{
    if (m_border) {
        QPainter(this).fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(kBorder));
    }
}

void MessageHelloLayout::createTapped()
{
    if (m_services.nav && m_services.nav->state().isLock) {
        m_services.nav->add(NavChangeLockResultAndShake{kLockedText});
        return;
    }
    const auto &open = AreaGridListBasic::showCreateChannelDialog();
    if (!open) {
        ToastService::info(kCreateChannelWaiting); // the create-channel dialog is not built yet
        return;
    }
    if (!m_services.area) {
        return;
    }
    const auto group = m_services.area->state().firstGroup();
    open(m_areaId, group ? group->id : QString());
}

void MessageHelloLayout::inviteTapped()
{
    // The invitation holder is asked for a token once, on first use.
    if (!m_tokenAsked && m_services.invitations) {
        if (ChannelInvitationBloc *invitations = m_services.invitations()) {
            m_tokenAsked = true;
            invitations->add(ChannelInvitationTokenGet{m_areaId, QString()});
        }
    }
    if (!m_services.showInvitation) {
        ToastService::info(kInviteWaiting); // no window to open the invitation dialog in
        return;
    }
    if (!m_services.area) {
        return;
    }
    const AreaDetail area = m_services.area->state().areaDetail();
    m_services.showInvitation(this, area, area.id.isEmpty() ? m_areaId : area.id);
}

void MessageHelloLayout::chatBotTapped()
{
    const QString unavailable = QStringLiteral("Chat Bot暂未开放"); // no send bar here to talk through
    if (!m_services.chatBotAvailableAt || !m_services.enterChatBotMode) {
        ToastService::info(unavailable);
        return;
    }
    const qint64 available = m_services.chatBotAvailableAt();
    const qint64 now = m_services.nowMs ? m_services.nowMs() : QDateTime::currentMSecsSinceEpoch();
    const qint64 seconds = (available - now) / 1000;
    if (seconds < 1) {
        if (!m_services.enterChatBotMode()) {
            ToastService::info(unavailable);
        }
        return;
    }
    ToastService::info(QStringLiteral("Chat Bot正在充能中，请等%1秒后再来使用").arg(seconds));
}

} // namespace zeph
