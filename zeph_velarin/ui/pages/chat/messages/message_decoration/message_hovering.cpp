#include "ui/pages/chat/messages/message_decoration/message_hovering.h"

namespace zeph {

void MessageHoverNotifier::set(MessageHoverState value)
{
    if (value == m_value) {
        return;
    }
    m_value = std::move(value);
    Q_EMIT changed();
}

void MessageHoverNotifier::addHoveringByMessageId(const QString &id)
{
    if (id != m_value.hovering) {
        set(MessageHoverState{id, m_value.selecting});
    }
}

void MessageHoverNotifier::removeHovering()
{
    if (!m_value.hovering.isEmpty()) {
        set(MessageHoverState{QString(), m_value.selecting});
    }
}

void MessageHoverNotifier::addSelectingByMessageId(const QString &id)
{
    if (id != m_value.selecting) {
        set(MessageHoverState{m_value.hovering, id});
    }
}

void MessageHoverNotifier::removeSelectingByMessageId(const QString &id)
{
    if (id == m_value.selecting && !id.isEmpty()) {
        set(MessageHoverState{m_value.hovering, QString()});
    }
}

MessageHoverNotifier &MessageHoverNotifier::scope(MessageHoverScope scope)
{
    // Leaked on purpose: the scopes live until the process ends, past every view.
    static auto *list = new MessageHoverNotifier;
    static auto *top = new MessageHoverNotifier;
    return scope == MessageHoverScope::messageList ? *list : *top;
}

void MessageHoverNotifier::resetForTest()
{
    scope(MessageHoverScope::messageList).set({});
    scope(MessageHoverScope::topMessageList).set({});
}

} // namespace zeph
