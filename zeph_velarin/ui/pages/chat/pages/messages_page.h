#pragma once

#include <QWidget>

#include <functional>

namespace zeph {

class ChattingBloc;
class ChatSessionSource;
class MessageList;

/// The direct-chat page: the welcome page while no chat is open, else the chat's header,
/// list and send bar.
class MessagesPage final : public QWidget {
    Q_OBJECT
public:
    /// The page's parts; an unset one leaves a plain stand-in in its place.
    struct Parts {
        std::function<QWidget *()> welcome;
        std::function<QWidget *()> header;
        /// The send bar for the open chat's peer.
        std::function<QWidget *(const QString &uid)> sendBar;
        /// The timeline for the open chat (a plain list over the holder when unset).
        std::function<MessageList *(ChattingBloc &bloc)> list;
    };

    MessagesPage(ChattingBloc &bloc, ChatSessionSource &sessions, QWidget *parent = nullptr, Parts parts = {});
    /// The open chat's send bar (null while the welcome page shows).
    [[nodiscard]] QWidget *sendBar() const { return m_sendBar; }
    [[nodiscard]] QWidget *header() const { return m_header; }
    [[nodiscard]] MessageList *list() const { return m_list; }
    [[nodiscard]] bool showsWelcome() const { return m_list == nullptr; }

private:
    void rebuild();

    ChattingBloc &m_bloc;
    ChatSessionSource &m_sessions;
    Parts m_parts;
    QWidget *m_content = nullptr;
    MessageList *m_list = nullptr;
    QWidget *m_sendBar = nullptr;
    QWidget *m_header = nullptr;
    QString m_uid;
    bool m_built = false;
};

} // namespace zeph
