#include "ui/pages/chat/messages/first_message/first_message_row.h"

#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "ui/pages/chat/messages/first_message/message_hello_layout.h"

#include <QVBoxLayout>

namespace zeph {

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
