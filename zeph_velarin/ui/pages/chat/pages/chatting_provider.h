#pragma once

#include "ui/pages/chat/pages/messages_page.h"

#include <QWidget>

namespace zeph {

class ChattingBloc;
class ChatComposerSink;
class ChatRouteSource;
class ChatSessionSource;

/// Binds the direct-chat timeline and the composer to the current session, re-creates the
/// timeline when the user comes back to the chat route, and shows `MessagesPage`.
class ChattingProvider final : public QWidget {
    Q_OBJECT
public:
    ChattingProvider(ChattingBloc &bloc, ChatSessionSource &sessions, ChatComposerSink &composer, ChatRouteSource &routes,
                     QWidget *parent = nullptr, MessagesPage::Parts parts = {});
    [[nodiscard]] MessagesPage *page() const { return m_page; }

private:
    void sessionChanged();
    [[nodiscard]] QString currentSessionId() const;

    ChattingBloc &m_bloc;
    ChatSessionSource &m_sessions;
    ChatComposerSink &m_composer;
    MessagesPage *m_page;
    QString m_lastSessionId;
};

} // namespace zeph
