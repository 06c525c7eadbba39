#include "ui/pages/chat/send_bar/rich_editor/rich_editor_bottom_tool_bar.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_parts.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"

#include <QHBoxLayout>

namespace zeph {

using namespace rich_editor_parts;

// ---- RichEditorBottomToolBar

RichEditorBottomToolBar::RichEditorBottomToolBar(const RichEditorPageContext &context, std::function<void()> afterSend,
                                                 QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RichEditorBottomToolBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 12, 8);
    row->setSpacing(10);
    row->addStretch(1);
    if (context.emojiButton) {
        row->addWidget(context.emojiButton());
    }
    m_send = new IconButton(QStringLiteral("assets/vectors/chat/rich_editor/send.svg"), {},
                            [submit = context.submitText, afterSend = std::move(afterSend)] {
                                if (submit) {
                                    submit();
                                }
                                if (afterSend) {
                                    afterSend(); // closes also when the send was refused
                                }
                            });
    m_send->setObjectName(QStringLiteral("RichEditorSendButton"));
    row->addWidget(m_send);
}

} // namespace zeph
