#include "ui/pages/chat/pages/messages_page.h"

#include "logic/bloc/chatting/chatting_bloc.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/pages/chat_page_parts.h"
#include "ui/pages/chat/pages/chat_session_source.h"
#include "ui/pages/chat/pages/messages_page_layout.h"

#include <QVBoxLayout>

namespace zeph {

using namespace chat_page_parts;

MessagesPage::MessagesPage(ChattingBloc &bloc, ChatSessionSource &sessions, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_sessions(sessions)
{
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    connect(&sessions, &ChatSessionSource::changed, this, [this] { rebuild(); });
    rebuild();
}

void MessagesPage::rebuild()
{
    const auto uid = m_sessions.uid();
    if (m_built && uid.value_or(QString()) == m_uid && uid.has_value() == (m_list != nullptr)) {
        return; // rebuilt only when the peer changes
    }
    m_built = true;
    m_uid = uid.value_or(QString());
    delete m_content;
    m_list = nullptr;
    if (!uid) {
        m_content = standIn(QStringLiteral("欢迎来到私信"), 0, this);
    } else {
        m_list = new MessageList(m_bloc);
        auto *overlay = new QWidget;
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_content = new MessagesPageLayout(standIn(*uid, 48, nullptr), m_list, standIn(QString(), kSendBarHeight, nullptr),
                                           overlay, this);
    }
    layout()->addWidget(m_content);
}

} // namespace zeph
