#include "ui/pages/chat/send_bar/send_bar_detecter.h"

#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"

#include <QKeyEvent>

namespace zeph {
namespace {

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isNumpadEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Enter || (event->modifiers() & Qt::KeypadModifier);
}

} // namespace

// ---- keys ----

SendBarDetecter::SendBarDetecter(RichTextFieldBasic *field, RichEditingController &controller,
                                 MessageActionsMixin &actions, bool enterSends, QObject *parent)
    : QObject(parent)
    , m_field(field)
    , m_controller(&controller)
    , m_actions(actions)
    , m_enterSends(enterSends)
{
    field->installEventFilter(this);
}

bool SendBarDetecter::isOurs(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier
        && (event->key() == Qt::Key_V || event->key() == Qt::Key_X || event->key() == Qt::Key_C)) {
        return true;
    }
    if (isEnterKey(event->key()) && (mods == Qt::ControlModifier || mods == Qt::AltModifier)) {
        return true;
    }
    return isEnterKey(event->key()) && mods == Qt::NoModifier;
}

bool SendBarDetecter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field) {
        if (event->type() == QEvent::ShortcutOverride) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (isOurs(key) && !(isEnterKey(key->key()) && key->modifiers() == Qt::NoModifier && !m_enterSends)) {
                key->accept(); // the bar's keys win over window shortcuts
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            return handle(static_cast<QKeyEvent *>(event));
        }
    }
    return QObject::eventFilter(watched, event);
}

bool SendBarDetecter::handle(QKeyEvent *event)
{
    if (!m_controller || !m_field) {
        return false;
    }
    RichEditingController &controller = *m_controller;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_V:
            if (!event->isAutoRepeat()) {
                MessageActionsMixin::run(m_actions.processPasteBoard(&controller));
            }
            return true;
        case Qt::Key_X:
            m_actions.cutSelection(controller);
            return true;
        case Qt::Key_C:
            m_actions.copySelection(controller);
            return true;
        default:
            break;
        }
    }
    if (!isEnterKey(event->key())) {
        return false;
    }
    if (mods == Qt::ControlModifier || mods == Qt::AltModifier) {
        MessageActionsMixin::addNewLine(controller);
        return true;
    }
    if (mods != Qt::NoModifier || !m_enterSends) {
        return false; // Shift+Enter, or the rich editor's own line break
    }
    if (event->isAutoRepeat()) {
        return true; // a held Enter sends once
    }
    if (!isNumpadEnter(event)) {
        const TextRange composing = controller.value().composing;
        if (composing.isValid() && !composing.isCollapsed()) {
            // The input method's letters are taken as typed (its syllable marks dropped);
            // nothing is sent.
            QString letters = controller.text().mid(composing.start, composing.end - composing.start);
            letters.remove(QLatin1Char('\''));
            m_field->replaceComposing(letters);
            return true;
        }
    }
    m_actions.submitText(controller);
    return true;
}

} // namespace zeph
