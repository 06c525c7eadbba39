#include "ui/pages/chat/send_bar/rich_editor/rich_editor_listener.h"

#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/bloc/rich_editor/style_marks.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "timing/durations.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace zeph {

namespace {

/// The style button a key press stands for: Ctrl+B, Ctrl+Shift+S, Ctrl+I, Ctrl+U.
std::optional<RichEditorButtonType> shortcutOf(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modifiers == Qt::ControlModifier) {
        switch (key.key()) {
        case Qt::Key_B:
            return RichEditorButtonType::bold;
        case Qt::Key_I:
            return RichEditorButtonType::italic;
        case Qt::Key_U:
            return RichEditorButtonType::underscore;
        default:
            return std::nullopt;
        }
    }
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && key.key() == Qt::Key_S) {
        return RichEditorButtonType::strikeThrough;
    }
    return std::nullopt;
}

} // namespace

RichEditorListener::RichEditorListener(Props props)
    : QObject(props.field)
    , m_props(props)
    , m_field(props.field)
    , m_controller(props.controller)
    , m_editor(props.editor)
{
    Q_ASSERT(props.field != nullptr && props.controller != nullptr && props.editor != nullptr);
    if (m_props.relay == nullptr) {
        m_props.relay = &m_editor->relay();
    }
    m_controllerListener = m_controller->addListener([this] { listenTextControllerOnSelectionChange(); });
    connect(m_props.relay, &RichEditorProvider::richEditorClickedStreamController, this,
            &RichEditorListener::onToolsBarButtonClick);
    m_field->installEventFilter(this);
}

RichEditorListener::~RichEditorListener()
{
    if (m_controller) {
        m_controller->removeListener(m_controllerListener);
    }
}

QString RichEditorListener::selectedContent(const RichEditingController &controller)
{
    const TextSelection &selection = controller.selection();
    if (!selection.isValid()) {
        return {};
    }
    return controller.text().mid(selection.start(), selection.end() - selection.start());
}

bool RichEditorListener::botMode() const
{
    return m_props.sender != nullptr && m_props.sender->state().botActivated();
}

void RichEditorListener::listenTextControllerOnSelectionChange()
{
    if (!m_field || !m_controller || botMode()) {
        return;
    }
    const QString content = selectedContent(*m_controller);
    if (content == m_lastSelectedContent && !content.isEmpty()) {
        return;
    }
    m_lastSelectedContent = content;
    // The latest content when the delay ends: several changes inside it publish it again.
    QTimer::singleShot(timing::scaled(std::chrono::milliseconds(10)), this,
                       [this] { m_props.relay->addSelectionChanged(m_lastSelectedContent); });
}

void RichEditorListener::onToolsBarButtonClick(const RichEditorClickEvent &event)
{
    if (!m_field || !m_controller || !m_editor || botMode()) {
        return;
    }
    if (event.editorName != m_editor->editorName()) {
        return;
    }
    // A selection that begins on a mention chip is never styled.
    if (const std::optional<SpanTree> &span = m_controller->lastSpan(); span) {
        const TextSelection &selection = m_controller->selection();
        if (const InlineSpan *at = span->spanAt(selection.baseOffset, selection.affinity); at != nullptr && at->isChip()) {
            return;
        }
    }
    const std::optional<QString> mark = styleMarkOf(event.type);
    if (!mark) {
        if (m_props.focus != nullptr) {
            m_props.focus->requestSendBarTextFieldFocus();
        }
        return;
    }
    if (m_editor->state().isOpenRichEditor != m_props.isRichEditor) {
        return; // the other field's listener acts
    }
    dealText(event.isAdd, *mark);
}

void RichEditorListener::dealText(bool isAdd, const QString &mark)
{
    const TextEditingValue &value = m_controller->value();
    const bool nothingSelected = value.selection.isCollapsed();
    if (nothingSelected && isAdd && m_props.focus != nullptr) {
        m_props.focus->requestSendBarTextFieldFocus();
    }
    const MarkedText next = applyStyleClick({value.text, value.selection.baseOffset, value.selection.extentOffset}, isAdd, mark);
    TextEditingValue changed;
    changed.text = next.text;
    changed.selection = TextSelection{next.baseOffset, next.extentOffset, value.selection.affinity};
    m_controller->setValue(changed);
    if (!(nothingSelected && isAdd) && m_props.focus != nullptr) {
        m_props.focus->requestSendBarTextFieldFocus();
    }
}

bool RichEditorListener::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)) {
        return QObject::eventFilter(watched, event);
    }
    auto *key = static_cast<QKeyEvent *>(event);
    const std::optional<RichEditorButtonType> type = shortcutOf(*key);
    if (!type) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept(); // the field, not a window shortcut, gets the key
        return false;
    }
    if (!key->isAutoRepeat() && m_editor) {
        m_editor->add(RichEditorOnClick{*type});
    }
    return true;
}

} // namespace zeph
