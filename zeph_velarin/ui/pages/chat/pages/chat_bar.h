#pragma once

#include "ui/pages/area_invitation/chat_bar_header.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QStackedWidget;

namespace zeph {

class NavBloc;
class RelationshipsBloc;
class SessionsBloc;
class TabHeader;

/// The chat bar's own tab header: "私信" and "好友", each followed by a red dot while there is
/// an unread chat or a waiting friend request; a click reports its tab, even when selected.
class ChatBarTabHeader final : public QWidget {
    Q_OBJECT
public:
    explicit ChatBarTabHeader(std::function<void(SelectTab)> onSelect, QWidget *parent = nullptr);
    void setState(SelectTab selected, bool friendRequest, bool sessionUnread);
    [[nodiscard]] SelectTab selected() const { return m_selected; }
    [[nodiscard]] bool sessionDotShown() const;
    [[nodiscard]] bool friendDotShown() const;
    [[nodiscard]] TabHeader *chatTab() const { return m_chat; }
    [[nodiscard]] TabHeader *friendTab() const { return m_friend; }

private:
    SelectTab m_selected = SelectTab::chat;
    TabHeader *m_chat;
    TabHeader *m_friend;
    QWidget *m_chatDot;
    QWidget *m_friendDot;
};

/// The chat page's left column: the tab header over both tab contents, the direct chats and
/// the friends page. Both stay built while hidden, so each keeps its scroll position and its
/// search text; the route ("/chat/friend…" or not) chooses the one shown.
class ChatBar final : public QWidget {
    Q_OBJECT
public:
    using Build = std::function<QWidget *()>;
    ChatBar(NavBloc &nav, SessionsBloc *sessions, RelationshipsBloc *relationships, Build sessionList, Build friends,
            QWidget *parent = nullptr);

    [[nodiscard]] ChatBarTabHeader *header() const { return m_header; }
    [[nodiscard]] SelectTab shownTab() const;
    [[nodiscard]] QWidget *sessionList() const { return m_sessionList; }
    [[nodiscard]] QWidget *friends() const { return m_friends; }

private:
    void refresh();

    QPointer<NavBloc> m_nav;
    QPointer<SessionsBloc> m_sessions;
    QPointer<RelationshipsBloc> m_relationships;
    ChatBarTabHeader *m_header;
    QStackedWidget *m_stack;
    QWidget *m_sessionList;
    QWidget *m_friends;
};

} // namespace zeph
