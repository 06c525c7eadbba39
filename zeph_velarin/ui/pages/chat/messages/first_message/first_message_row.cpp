#include "ui/pages/chat/messages/first_message/first_message_row.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"
#include "bloc/observe.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/boxed_rows/boxed_text.h"
#include "ui/pages/channel_invitation/channel_invitation_holder.h"
#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"
#include "ui/text_and_icons/icon_painter.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

namespace {

using app_theme::AppColors;

constexpr QRgb kCardHover = app_theme::AppColors::rule;
constexpr QRgb kBorder = app_theme::AppColors::hoverVeil;
const QString kLockedText = QStringLiteral("注意！你尚未保存更改！");

QLabel *label(const QString &text, int px, int weight, QRgb color)
{
    auto *l = new QLabel(text);
    QFont font = l->font();
    font.setPixelSize(px);
    font.setWeight(QFont::Weight(weight));
    l->setFont(font);
    // A style sheet, so the application's palette does not win over the half-transparent texts.
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(app_theme::cssColour(color)));
    return l;
}

ChattingBloc *timelineAbove(const QWidget *view)
{
    for (const QWidget *w = view; w != nullptr; w = w->parentWidget()) {
        if (const auto *list = qobject_cast<const MessagesScrollView *>(w)) {
            return &list->bloc();
        }
    }
    return nullptr;
}

// The send bar's holder of the page that shows this timeline: the nearest one an enclosing
// widget owns. Holders carry no meta-object of their own, so they are told apart by their type.
SenderBloc *senderBeside(const QWidget *view)
{
    for (const QWidget *w = view; w != nullptr; w = w->parentWidget()) {
        for (QObject *child : w->children()) {
            if (auto *sender = dynamic_cast<SenderBloc *>(child)) {
                return sender;
            }
        }
    }
    return nullptr;
}

} // namespace

std::function<void(const QString &, const QString &)> &AreaGridListBasic::showCreateChannelDialog()
{
    static std::function<void(const QString &, const QString &)> hook;
    return hook;
}

std::function<void(const AreaDetail &, const QString &, const QString &, const QString &)> &AreaGridListBasic::showInvitation()
{
    static std::function<void(const AreaDetail &, const QString &, const QString &, const QString &)> hook;
    return hook;
}

std::function<SenderBloc *(const QWidget *)> &MessageHelloServices::senderLookup()
{
    static std::function<SenderBloc *(const QWidget *)> lookup;
    return lookup;
}

MessageHelloServices MessageHelloServices::resolve(const QWidget *view, const Message &marker)
{
    MessageHelloServices services;
    services.area = dynamic_cast<AreaBloc *>(AreaBlocCache::instance().find(marker.common().areaId).get());
    services.timeline = timelineAbove(view);
    auto *provider = MainBlocsProvider::maybeOf(view);
    if (provider != nullptr) {
        services.nav = &provider->navBloc();
    }
    QPointer<MainBlocsProvider> tree(provider);
    services.invitations = [tree]() -> ChannelInvitationBloc * {
        auto *holder = tree ? tree->holderAs<ChannelInvitationMainHolder>(MainHolderRow::channelInvitation) : nullptr;
        return holder != nullptr ? &holder->bloc() : nullptr;
    };
    // Looked up when used: a row is made before its page is placed beside the send bar.
    const auto sender = [where = QPointer<const QWidget>(view)]() -> SenderBloc * {
        if (!where) {
            return nullptr;
        }
        const auto &lookup = senderLookup();
        SenderBloc *found = lookup ? lookup(where) : senderBeside(where);
        return found != nullptr && !found->isClosed() ? found : nullptr;
    };
    services.chatBotAvailableAt = [sender] {
        SenderBloc *bloc = sender();
        return bloc != nullptr ? bloc->state().chatBotCommandTimestampAvailable : 0;
    };
    services.enterChatBotMode = [sender] {
        SenderBloc *bloc = sender();
        if (bloc != nullptr) {
            bloc->add(SenderModeChanged{SenderMode::chat});
        }
        return bloc != nullptr;
    };
    services.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return services;
}

// ---- card ----

MessageHelloCard::MessageHelloCard(MessageHelloCardType type, QString title, QString subtitle, QString buttonText,
                                   std::function<void()> action, QWidget *parent)
    : QWidget(parent)
    , m_title(std::move(title))
    , m_buttonText(std::move(buttonText))
{
    setMaximumWidth(180);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 24, 0, 18);
    column->setSpacing(0);
    auto *icon = new QLabel;
    icon->setFixedSize(44, 44);
    icon->setPixmap(QPixmap::fromImage(ui::IconPainter::render(iconOf(type), QSizeF(44, 44), ui::BoxFit::contain,
                                                               QColor::fromRgba(AppColors::textStandard))));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    auto *titleLabel = label(m_title, 14, 400, app_theme::AppColors::textStrong);
    titleLabel->setObjectName(QStringLiteral("title"));
    titleLabel->setAlignment(Qt::AlignHCenter);
    titleLabel->setContentsMargins(9, 0, 9, 0);
    column->addWidget(titleLabel);
    column->addSpacing(5);
    auto *subtitleLabel = label(subtitle, 10, 400, AppColors::textSecondary);
    subtitleLabel->setAlignment(Qt::AlignHCenter);
    column->addWidget(subtitleLabel);
    column->addSpacing(24);
    m_buttonProps.text = m_buttonText;
    m_buttonProps.centred = true;
    m_buttonProps.buttonTextType = ui::ButtonTextType::confirmButtonType;
    m_buttonProps.height = 32;
    m_buttonProps.width = 100;
    m_button = new ui::BoxedText(m_buttonProps);
    column->addWidget(m_button, 0, Qt::AlignHCenter);
    setAction(std::move(action));
}

QString MessageHelloCard::iconOf(MessageHelloCardType type)
{
    switch (type) {
    case MessageHelloCardType::chatBot: return QStringLiteral("assets/vectors/chat/chat.svg");
    case MessageHelloCardType::invite: return QStringLiteral("assets/vectors/chat/invite.svg");
    case MessageHelloCardType::create: return QStringLiteral("assets/vectors/chat/create.svg");
    }
    return {};
}

void MessageHelloCard::setAction(std::function<void()> action)
{
    m_buttonProps.action = std::move(action);
    m_button->setProps(m_buttonProps);
}

void MessageHelloCard::enterEvent(QEnterEvent *)
{
    m_hovering = true;
    update();
}

void MessageHelloCard::leaveEvent(QEvent *)
{
    m_hovering = false;
    update();
}

void MessageHelloCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(m_hovering ? kCardHover : AppColors::tagFill));
    p.drawRoundedRect(QRectF(rect()), 12, 12);
}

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
    const auto &open = AreaGridListBasic::showInvitation();
    if (!open) {
        ToastService::info(kInviteWaiting); // the invitation dialog is not built yet
        return;
    }
    if (!m_services.area) {
        return;
    }
    open(m_services.area->state().areaDetail(), QString(), QString(), m_areaId);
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

// ---- home hello and the row ----

MessageHomeHello::MessageHomeHello(MessageHelloServices services, const Message &marker, QWidget *parent)
    : QWidget(parent)
    , m_layout(new MessageHelloLayout(std::move(services), marker))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, kSpaceBelow);
    column->setSpacing(0);
    column->addWidget(m_layout);
    setFixedHeight(MessageHelloLayout::kHeight + kSpaceBelow);
}

FirstMessageRow::FirstMessageRow(MessageHelloServices services, const Message &marker, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (heightFor(marker, services) > 0) {
        m_hello = new MessageHomeHello(std::move(services), marker);
        column->addWidget(m_hello);
    }
    setFixedHeight(m_hello != nullptr ? MessageHelloLayout::kHeight + MessageHomeHello::kSpaceBelow : 0);
}

int FirstMessageRow::heightFor(const Message &marker, const MessageHelloServices &services)
{
    if (marker.common().areaId.isEmpty() || !services.area || !services.area->state().isSelectingHomeChannel()) {
        return 0;
    }
    return MessageHelloLayout::kHeight + MessageHomeHello::kSpaceBelow;
}

} // namespace zeph
