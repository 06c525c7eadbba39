#include "data/models/list_message_ext.h"

namespace zeph::ListMessageExt {
namespace {

bool quotes(const Message &candidate, const Message &m)
{
    const auto *text = candidate.as<TextMessage>();
    return text && !text->replyMessages.isEmpty() && text->replyMessages.first().id() == m.id();
}

Message rewriteQuote(const Message &candidate, const Message &m)
{
    if (m.state() != MessageStatus::recall || !quotes(candidate, m))
        return candidate;
    return candidate.as<TextMessage>()->copyWith({.replyMessages = QList<Message>{m}});
}

} // namespace

QList<Message> replaceMessage(const QList<Message> &list, const Message &m)
{
    QList<Message> result;
    result.reserve(list.size());
    for (const auto &element : list)
        result.append(element.id() == m.id() ? m : rewriteQuote(element, m));
    return result;
}

QList<Message> removeMessage(const QList<Message> &list, const Message &m)
{
    QList<Message> result;
    for (const auto &element : list) {
        if (element.id() != m.id())
            result.append(rewriteQuote(element, m));
    }
    return result;
}

QList<Message> replaceReplyMessage(const QList<Message> &list, const Message &m)
{
    if (m.state() != MessageStatus::recall)
        return list;
    QList<Message> result;
    result.reserve(list.size());
    for (const auto &element : list)
        result.append(rewriteQuote(element, m));
    return result;
}

bool anyReplyContains(const QList<Message> &list, const Message &m)
{
    for (const auto &element : list) {
        if (quotes(element, m))
            return true;
    }
    return false;
}

} // namespace zeph::ListMessageExt
