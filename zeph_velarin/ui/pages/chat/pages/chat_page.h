#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class MainHolderSlots;
class MainWindowPages;

class ChatBar;
class ChatBlocProvider;
class ChattingProvider;
class MainBlocsProvider;
class RouteSource;
class SessionContext;
struct SendBarExtras;
struct ViewSources;
class UserSource;

/// The main window's page for the "/chat" routes: labelled "/chat" for the views inside, the
/// chat bar on the left and, on the right, the direct chat's holders ("chat_page") around the
/// open chat or the welcome picture.
class ChatPage final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kRouteLabel = QStringLiteral("/chat");

    /// What the page puts in the chat bar's two tabs; unset ones stay empty.
    struct Tabs {
        std::function<QWidget *(MainBlocsProvider &tree)> sessionList;
        std::function<QWidget *(MainBlocsProvider &tree)> friends;
    };

    /// `extras`: the send bar's views and the timeline's pickers and sticker adder; `users`: the
    /// people the page names (the send bar's peer, the avatar menu's sender); `tabs`: the chat bar's
    /// tabs (the application's are the session list and the friends page).
    ChatPage(MainBlocsProvider &tree, const SendBarExtras &extras, const ViewSources &views, const Tabs &tabs = {},
             QWidget *parent = nullptr);

    [[nodiscard]] ChatBar *bar() const { return m_bar; }
    [[nodiscard]] ChatBlocProvider *holders() const { return m_holders; }
    /// Null while the chat holders' slot is empty.
    [[nodiscard]] ChattingProvider *chatting() const { return m_chatting; }

private:
    ChatBar *m_bar = nullptr;
    ChatBlocProvider *m_holders = nullptr;
    ChattingProvider *m_chatting = nullptr;
};

/// Puts the chat page into the main window and fills the chat holders' slot on `session`; the
/// page's send bar and timeline take `extras`, its views and composer `views`. The page's
/// direct-chat and friend lists follow `routes` (none: they stay built off their route).
void installChatPage(MainHolderSlots &holderSlots, MainWindowPages &pages, const SessionContext &session,
                     SendBarExtras extras, const ViewSources &views, RouteSource *routes = nullptr);

} // namespace zeph
