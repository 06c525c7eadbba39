#include "data/sdk/im/im_assembler_mixin.h"

#include "timing/durations.h"

#include <QTimer>

#include <qcoro/qcorotimer.h>

namespace zeph {
namespace {

bool needsReplies(const Message &message)
{
    const auto *text = message.as<TextMessage>();
    return text != nullptr && !text->referencedId.isEmpty();
}

} // namespace

QCoro::Task<Message> ImAssemblerMixin::assembleMessage(Message message)
{
    if (!needsReplies(message)) {
        co_return message;
    }
    co_return co_await addReplyMessages(*message.as<TextMessage>());
}

QCoro::Task<Message> ImAssemblerMixin::addReplyMessages(TextMessage message)
{
    if (message.referencedId.isEmpty()) {
        co_return Message(message);
    }
    const Message asMessage(message); // named: temporaries inside co_await are fragile on GCC 12
    const QList<Message> replies = co_await getReplyMessages(asMessage);
    co_return Message(message.copyWith(TextMessageChanges{.replyMessages = replies}));
}

QCoro::Task<QList<Message>> ImAssemblerMixin::assembleMessages(QList<Message> messages)
{
    if (std::none_of(messages.begin(), messages.end(), needsReplies)) {
        co_return messages;
    }
    QList<Message> out;
    out.reserve(messages.size());
    for (const Message &message : messages) {
        if (needsReplies(message)) {
            out.push_back(co_await addReplyMessages(*message.as<TextMessage>()));
        } else {
            out.push_back(message);
        }
    }
    co_return out;
}

QCoro::Task<> ImAssemblerMixin::ensureMessage(Message message)
{
    const MessageStatus state = message.state();
    if (state == MessageStatus::recall || state == MessageStatus::deleted || message.as<TextMessage>() != nullptr) {
        co_return;
    }
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(timing::scaled(std::chrono::milliseconds(10)));
    co_await timer;
    if (const auto *image = message.as<ImageMessage>()) {
        if (image->attachment.thumbnailFilePath.isEmpty()) {
            tryDownloadMessageThumbnail(message);
        }
    } else if (const auto *video = message.as<VideoMessage>()) {
        if (video->attachment.firstFramePath.isEmpty()) {
            tryDownloadMessageThumbnail(message);
        }
    } else if (const auto *sticker = message.as<StickerMessage>()) {
        if (sticker->attachment.path.isEmpty()) {
            fetchSticker(sticker->attachment.sticker, message);
        }
    }
}

std::function<void(const Message &)> ImAssemblerMixin::ensureMessageFunction()
{
    return [this](const Message &message) { ensureMessage(message); };
}

} // namespace zeph
