#include "ui/pages/chat/send_bar/rich_editor/rich_editor.h"

#include "bloc/observe.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_listener.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"

#include <QTimer>
#include <QVBoxLayout>
#include <QPointer>

namespace zeph {

// ---- RichEditor

RichEditor::RichEditor(const RichEditorPageContext &context, QString hintText, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_hintText(std::move(hintText))
{
    setObjectName(QStringLiteral("RichEditor"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 0, 12, 0);
    buildField();
    if (m_context.sender != nullptr) {
        connect(m_context.sender, &bloc::BlocBase::stateChanged, this, [this] {
            if (int(m_context.sender->state().mode) != m_shownMode) {
                buildField();
            }
        });
    }
    if (m_context.focus != nullptr) {
        auto first = std::make_shared<bool>(true);
        bloc::observeSelect(*m_context.focus, this,
                            [](const AppFocusState &state) { return state.requestSendBarTextFieldExpandedFocusTime; },
                            [this, first](qint64) {
                                if (*first) {
                                    *first = false;
                                    return;
                                }
                                if (m_field != nullptr && !m_field->hasFocus() && m_field->isVisible()) {
                                    m_field->setFocus(Qt::OtherFocusReason);
                                }
                            });
        QPointer<AppFocusCubit> focus = m_context.focus;
        QTimer::singleShot(0, this, [focus] {
            if (focus) {
                focus->requestSendBarTextFieldExpandedFocus(); // after the first frame
            }
        });
    }
}

QString RichEditor::hint() const
{
    const SenderMode mode = m_context.sender != nullptr ? m_context.sender->state().mode : SenderMode::text;
    switch (mode) {
    case SenderMode::music:
        return kMusicHint;
    case SenderMode::chat:
        return kChatHint;
    case SenderMode::text:
        break;
    }
    return m_hintText;
}

void RichEditor::buildField()
{
    const bool hadFocus = m_field != nullptr && m_field->hasFocus();
    if (m_field != nullptr) {
        // Its listener goes now, not with the field: two pane listeners would write a click twice.
        delete m_field->findChild<RichEditorListener *>();
        m_field->hide();
        m_field->deleteLater();
    }
    m_shownMode = m_context.sender != nullptr ? int(m_context.sender->state().mode) : 0;
    m_field = new RichTextFieldBasic({m_context.controller, hint(), 1, 9999, 14}, this);
    m_field->setObjectName(QStringLiteral("RichEditorField"));
    // Enter writes a line feed here; sending is the bottom bar's button.
    connect(m_field, &RichTextFieldBasic::enterPressed, this, [controller = QPointer(m_context.controller)] {
        if (controller) {
            controller->replaceSelection(QStringLiteral("\n"));
        }
    });
    new RichEditorListener({m_field, m_context.controller, m_context.editor, true, m_context.sender, m_context.focus, nullptr});
    if (m_context.attachField) {
        m_context.attachField(m_field);
    }
    layout()->addWidget(m_field);
    if (hadFocus) {
        m_field->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace zeph
