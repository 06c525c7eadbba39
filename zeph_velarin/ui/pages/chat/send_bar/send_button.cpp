#include "ui/pages/chat/send_bar/send_button.h"

#include "ui/pages/chat/send_bar/message_actions_mixin.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"

#include <QPointer>

namespace zeph {

SendButton::SendButton(MessageActionsMixin &actions, RichEditingController &controller, std::function<void()> afterSend,
                       QWidget *parent)
    : SendBarButton(
          SendBarButtonKind::send,
          [&actions, guard = QPointer<RichEditingController>(&controller), afterSend = std::move(afterSend)] {
              if (!guard) {
                  return;
              }
              actions.submitText(*guard);
              if (afterSend) {
                  afterSend();
              }
          },
          parent)
{
    setObjectName(QStringLiteral("SendButton"));
}

} // namespace zeph
