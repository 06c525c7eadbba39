#pragma once

#include <QWidget>

namespace zeph {

class ChattingBloc;
class ChatSessionSource;
class MessageList;

/// The direct-chat page: the welcome page while no chat is open, else the chat's header,
/// list and send bar.
class MessagesPage final : public QWidget {
    Q_OBJECT
public:
    MessagesPage(ChattingBloc &bloc, ChatSessionSource &sessions, QWidget *parent = nullptr);
    [[nodiscard]] MessageList *list() const { return m_list; }
    [[nodiscard]] bool showsWelcome() const { return m_list == nullptr; }

private:
    void rebuild();

    ChattingBloc &m_bloc;
    ChatSessionSource &m_sessions;
    QWidget *m_content = nullptr;
    MessageList *m_list = nullptr;
    QString m_uid;
    bool m_built = false;
};

} // namespace zeph
