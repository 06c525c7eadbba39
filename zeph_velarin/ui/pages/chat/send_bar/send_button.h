#pragma once

#include "ui/pages/chat/send_bar/send_bar_button.h"

#include <QWidget>

#include <functional>

namespace zeph {

class MessageActionsMixin;
class RichEditingController;

/// The send button: submits the field's text, then runs the after-send action when given.
class SendButton final : public SendBarButton {
    Q_OBJECT
public:
    SendButton(MessageActionsMixin &actions, RichEditingController &controller, std::function<void()> afterSend = {},
               QWidget *parent = nullptr);
};

} // namespace zeph
