#include "ui/pages/chat/messages/first_message/message_home_hello.h"

#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"

#include <QVBoxLayout>

namespace zeph {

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

} // namespace zeph
