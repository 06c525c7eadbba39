#include "data/sdk/repository/message_copy.h"

namespace zeph {

Message copyMessage(const Message &message, const MessageCopyChanges &changes)
{
    switch (message.kind()) {
    case MessageKind::text:
        return message.as<TextMessage>()->copyWith({.id = changes.id, .state = changes.state});
    case MessageKind::image:
        return message.as<ImageMessage>()->copyWith({.id = changes.id, .refresh = changes.refresh, .state = changes.state});
    case MessageKind::video:
        return message.as<VideoMessage>()->copyWith({.id = changes.id, .refresh = changes.refresh, .state = changes.state});
    case MessageKind::audio:
        return message.as<AudioMessage>()->copyWith({.id = changes.id, .refresh = changes.refresh, .state = changes.state});
    case MessageKind::file:
        return message.as<FileMessage>()->copyWith({.id = changes.id, .refresh = changes.refresh, .state = changes.state});
    case MessageKind::sticker:
        return message.as<StickerMessage>()->copyWith({.id = changes.id, .state = changes.state});
    case MessageKind::invite:
        return message.as<InviteMessage>()->copyWith({.id = changes.id, .refresh = changes.refresh, .state = changes.state});
    case MessageKind::first: {
        FirstMessage first = *message.as<FirstMessage>();
        first.id = changes.id.value_or(first.id);
        first.state = changes.state.value_or(first.state);
        first.refresh = changes.refresh.value_or(first.refresh);
        return first;
    }
    }
    return message;
}

namespace {
template <class Kind>
Message plainCopy(const Message &message, const QString &id, MessageStatus state)
{
    Kind copy = *message.as<Kind>();
    copy.id = id;
    copy.state = state;
    return copy;
}
} // namespace

Message withIdAndState(const Message &message, const QString &id, MessageStatus state)
{
    switch (message.kind()) {
    case MessageKind::text:
        return plainCopy<TextMessage>(message, id, state);
    case MessageKind::image:
        return plainCopy<ImageMessage>(message, id, state);
    case MessageKind::video:
        return plainCopy<VideoMessage>(message, id, state);
    case MessageKind::audio:
        return plainCopy<AudioMessage>(message, id, state);
    case MessageKind::file:
        return plainCopy<FileMessage>(message, id, state);
    case MessageKind::sticker:
        return plainCopy<StickerMessage>(message, id, state);
    case MessageKind::invite:
        return plainCopy<InviteMessage>(message, id, state);
    case MessageKind::first:
        return plainCopy<FirstMessage>(message, id, state);
    }
    return message;
}

std::optional<Message> withAttachmentProgress(const Message &message, double progress)
{
    if (const auto *file = message.as<FileMessage>()) {
        return file->copyWith({.attachment = file->attachment.copyWith({.progress = progress})});
    }
    if (const auto *audio = message.as<AudioMessage>()) {
        return audio->copyWith({.attachment = audio->attachment.copyWith({.progress = progress})});
    }
    if (const auto *video = message.as<VideoMessage>()) {
        return video->copyWith({.attachment = video->attachment.copyWith({.progress = progress})});
    }
    return std::nullopt;
}

} // namespace zeph
