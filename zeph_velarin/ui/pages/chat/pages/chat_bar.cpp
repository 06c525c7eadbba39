#include "ui/pages/chat/pages/chat_bar.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "ui/pages/chat/pages/tab_header.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zeph {
namespace {

// Below the window's title bar and the voice strip over the left column.
constexpr int kTopGap = 72;
constexpr int kDotSize = 8;

class RedDot final : public QWidget {
public:
    explicit RedDot(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(kDotSize, kDotSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(app_theme::AppColors::error));
        p.drawEllipse(rect());
    }
};

QWidget *placeholder()
{
    return new QWidget;
}

} // namespace

ChatBarTabHeader::ChatBarTabHeader(std::function<void(SelectTab)> onSelect, QWidget *parent)
    : QWidget(parent)
    , m_chat(new TabHeader(QStringLiteral("私信"), true, this))
    , m_friend(new TabHeader(QStringLiteral("好友"), false, this))
    , m_chatDot(new RedDot(this))
    , m_friendDot(new RedDot(this))
{
    setObjectName(QStringLiteral("ChatBarTabHeader"));
    m_chat->setAccessibleName(QStringLiteral("私信"));
    m_friend->setAccessibleName(QStringLiteral("好友"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(2);
    row->addWidget(m_chat);
    row->addWidget(m_chatDot, 0, Qt::AlignTop);
    row->addSpacing(8);
    row->addWidget(m_friend);
    row->addWidget(m_friendDot, 0, Qt::AlignTop);
    row->addStretch(1);
    m_chatDot->hide();
    m_friendDot->hide();
    connect(m_chat, &TabHeader::tapped, this, [onSelect] { onSelect(SelectTab::chat); });
    connect(m_friend, &TabHeader::tapped, this, [onSelect] { onSelect(SelectTab::friendTab); });
}

void ChatBarTabHeader::setState(SelectTab selected, bool friendRequest, bool sessionUnread)
{
    m_selected = selected;
    m_chat->setSelected(selected == SelectTab::chat);
    m_friend->setSelected(selected == SelectTab::friendTab);
    m_chatDot->setVisible(sessionUnread);
    m_friendDot->setVisible(friendRequest);
}

bool ChatBarTabHeader::sessionDotShown() const
{
    return !m_chatDot->isHidden();
}

bool ChatBarTabHeader::friendDotShown() const
{
    return !m_friendDot->isHidden();
}

ChatBar::ChatBar(NavBloc &nav, SessionsBloc *sessions, RelationshipsBloc *relationships, Build sessionList, Build friends,
                 QWidget *parent)
    : QWidget(parent)
    , m_nav(&nav)
    , m_sessions(sessions)
    , m_relationships(relationships)
    , m_header(new ChatBarTabHeader(
          [navGuard = QPointer<NavBloc>(&nav)](SelectTab tab) {
              if (navGuard) {
                  navGuard->add(NavChanged{tab == SelectTab::chat ? QStringLiteral("/chat/session") : QStringLiteral("/chat/friend")});
              }
          },
          this))
    , m_stack(new QStackedWidget(this))
    , m_sessionList(sessionList ? sessionList() : placeholder())
    , m_friends(friends ? friends() : placeholder())
{
    setObjectName(QStringLiteral("ChatBar"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, kTopGap, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_header);
    column->addWidget(m_stack, 1);
    m_stack->addWidget(m_sessionList);
    m_stack->addWidget(m_friends);
    connect(&nav, &bloc::BlocBase::stateChanged, this, [this] { refresh(); });
    if (sessions) {
        connect(sessions, &bloc::BlocBase::stateChanged, this, [this] { refresh(); });
    }
    if (relationships) {
        connect(relationships, &bloc::BlocBase::stateChanged, this, [this] { refresh(); });
    }
    refresh();
}

SelectTab ChatBar::shownTab() const
{
    return m_stack->currentWidget() == m_friends ? SelectTab::friendTab : SelectTab::chat;
}

void ChatBar::refresh()
{
    if (!m_nav) {
        return;
    }
    const SelectTab tab = m_nav->state().isChatFriend() ? SelectTab::friendTab : SelectTab::chat;
    const bool requests = m_relationships && m_relationships->state().hasFriendRequest();
    const bool unread = m_sessions && m_sessions->state().hasUnread();
    m_header->setState(tab, requests, unread);
    m_stack->setCurrentWidget(tab == SelectTab::friendTab ? m_friends : m_sessionList);
}

} // namespace zeph
