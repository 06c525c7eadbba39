#pragma once

#include "data/models/message.h"
#include "ui/pages/chat/messages/first_message/message_hello_services.h"
#include "ui/pages/chat/messages/first_message/message_home_hello.h"

#include <QWidget>

namespace zeph {

/// The row of the marker before a channel's oldest message: the welcome block in the area's
/// home-page channel, nothing (0 px) elsewhere and in direct chats.
class FirstMessageRow final : public QWidget {
    Q_OBJECT
public:
    FirstMessageRow(MessageHelloServices services, const Message &marker, QWidget *parent = nullptr);
    [[nodiscard]] static int heightFor(const Message &marker, const MessageHelloServices &services);
    [[nodiscard]] MessageHomeHello *hello() const { return m_hello; }

private:
    MessageHomeHello *m_hello = nullptr;
};

} // namespace zeph
