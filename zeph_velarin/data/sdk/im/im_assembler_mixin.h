#pragma once

#include "data/models/message.h"
#include "data/models/sticker.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace zeph {

/// Completes converted messages for the engine front end: fills the messages that text
/// messages reply to, and asks for missing previews (thumbnails, first frames, sticker files).
/// The front end derives from it and supplies the three engine requests below.
class ImAssemblerMixin {
public:
    virtual ~ImAssemblerMixin() = default;

    /// The message itself, or for a text message with a referenced id its copy with the
    /// replied-to messages filled in.
    QCoro::Task<Message> assembleMessage(Message message);
    /// Same length and order; reply lookups run one after another.
    QCoro::Task<QList<Message>> assembleMessages(QList<Message> messages);
    /// Requests missing preview files 10 ms later; started, not awaited.
    QCoro::Task<> ensureMessage(Message message);
    [[nodiscard]] std::function<void(const Message &)> ensureMessageFunction();

    /// The messages that a text message replies to, converted.
    virtual QCoro::Task<QList<Message>> getReplyMessages(const Message &message) = 0;
    virtual void tryDownloadMessageThumbnail(const Message &message) = 0;
    virtual void fetchSticker(const Sticker &sticker, const Message &message) = 0;

private:
    QCoro::Task<Message> addReplyMessages(TextMessage message);
};

} // namespace zeph
