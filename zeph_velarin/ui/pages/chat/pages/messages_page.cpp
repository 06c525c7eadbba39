#include "ui/pages/chat/pages/messages_page.h"

#include "logic/bloc/chatting/chatting_bloc.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/pages/chat_page_parts.h"
#include "ui/pages/chat/pages/chat_session_source.h"
#include "ui/pages/chat/pages/messages_page_layout.h"

#include <QVBoxLayout>

namespace zeph {

using namespace chat_page_parts;

MessagesPage::MessagesPage(ChattingBloc &bloc, ChatSessionSource &sessions, QWidget *parent, Parts parts)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_sessions(sessions)
    , m_parts(std::move(parts))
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
    m_sendBar = nullptr;
    m_header = nullptr;
    if (!uid) {
        m_content = m_parts.welcome ? m_parts.welcome() : standIn(QStringLiteral("欢迎来到私信"), 0, nullptr);
        m_content->setParent(this);
    } else {
        m_list = m_parts.list ? m_parts.list(m_bloc) : new MessageList(m_bloc);
        auto *overlay = new QWidget;
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_header = m_parts.header ? m_parts.header() : standIn(*uid, 48, nullptr);
        m_sendBar = m_parts.sendBar ? m_parts.sendBar(*uid) : standIn(QString(), kSendBarHeight, nullptr);
        m_content = new MessagesPageLayout(m_header, m_list, m_sendBar, overlay, this);
    }
    layout()->addWidget(m_content);
}

} // namespace zeph
