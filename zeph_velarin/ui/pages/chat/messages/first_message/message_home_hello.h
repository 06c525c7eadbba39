#pragma once

#include "data/models/message.h"
#include "ui/pages/chat/messages/first_message/message_hello_layout.h"
#include "ui/pages/chat/messages/first_message/message_hello_services.h"

#include <QWidget>

namespace zeph {

/// The welcome block with its 28 px below.
class MessageHomeHello final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSpaceBelow = 28;
    MessageHomeHello(MessageHelloServices services, const Message &marker, QWidget *parent = nullptr);
    [[nodiscard]] MessageHelloLayout *layoutView() const { return m_layout; }

private:
    MessageHelloLayout *m_layout;
};

} // namespace zeph
