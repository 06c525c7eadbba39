#pragma once

#include "data/models/message.h"

#include <optional>

namespace zeph {

struct MessageCopyChanges {
    std::optional<QString> id;
    std::optional<MessageStatus> state;
    std::optional<qint64> refresh;
};

/// The kind's own copy with these fields replaced (fields a kind cannot change stay as they
/// are; the kind's copy resets what it always resets).
[[nodiscard]] Message copyMessage(const Message &message, const MessageCopyChanges &changes);

/// A plain copy with a new id and state; unlike the kinds' `copyWith`, nothing else is reset.
[[nodiscard]] Message withIdAndState(const Message &message, const QString &id, MessageStatus state);

/// The message with its attachment progress replaced; nothing for kinds other than file,
/// audio and video.
[[nodiscard]] std::optional<Message> withAttachmentProgress(const Message &message, double progress);

} // namespace zeph
