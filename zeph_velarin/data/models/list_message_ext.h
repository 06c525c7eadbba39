#pragma once

#include "data/models/message.h"

#include <QList>

namespace zeph::ListMessageExt {

/// Every element with `m`'s id becomes `m`; a recalled `m` also rewrites the quotes pointing to it.
[[nodiscard]] QList<Message> replaceMessage(const QList<Message> &list, const Message &m);
/// Removes the elements with `m`'s id, with the same quote rewrite for a recalled `m`.
[[nodiscard]] QList<Message> removeMessage(const QList<Message> &list, const Message &m);
/// Only the quote rewrite, and only for a recalled `m`.
[[nodiscard]] QList<Message> replaceReplyMessage(const QList<Message> &list, const Message &m);
[[nodiscard]] bool anyReplyContains(const QList<Message> &list, const Message &m);

} // namespace zeph::ListMessageExt
