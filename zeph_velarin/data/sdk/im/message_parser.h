#pragma once
// Conversions from engine records to the application's records (and mentions back). Pure:
// they read the signed-in uid and the emoji catalogue as held at the time of the call.

#include "data/models/message.h"
#include "data/models/session.h"
#include "data/sdk/im/corvane_records.h"

#include <QList>

#include <optional>

namespace zeph {

namespace ParserFromSDKMessage {
/// The application message of the kind named by `messageType` (an unknown kind reads as text).
[[nodiscard]] Message toMessage(const corvane::Message &message);
[[nodiscard]] TextMessage toTextMessage(const corvane::Message &message);
[[nodiscard]] ImageMessage toImageMessage(const corvane::Message &message);
[[nodiscard]] VideoMessage toVideoMessage(const corvane::Message &message);
[[nodiscard]] AudioMessage toAudioMessage(const corvane::Message &message);
[[nodiscard]] FileMessage toFileMessage(const corvane::Message &message);
[[nodiscard]] StickerMessage toStickerMessage(const corvane::Message &message);
[[nodiscard]] InviteMessage toInviteMessage(const corvane::Message &message);
[[nodiscard]] FirstMessage toFirstMessage(const corvane::Message &message);

[[nodiscard]] MessageStatus messageStatus(const corvane::Message &message);
[[nodiscard]] bool fromSelf(const corvane::Message &message);
[[nodiscard]] QList<Mention> mentions(const corvane::Message &message);
[[nodiscard]] QList<MessageBackgroundStyle> styles(const corvane::Message &message);
/// Reactions whose emoji is in the catalogue, in order; the others are dropped.
[[nodiscard]] QList<MessageReaction> reactions(const corvane::Message &message);
[[nodiscard]] std::optional<RobotType> botType(const corvane::Message &message);
} // namespace ParserFromSDKMessage

namespace ParserFromSDKMessageAttachment {
/// The progress text as a number; 0 when absent or not a finite decimal number.
[[nodiscard]] double progressAsDouble(const corvane::Attachment &attachment);
[[nodiscard]] double progressAsDouble(const std::optional<corvane::Attachment> &attachment);
} // namespace ParserFromSDKMessageAttachment

namespace MessagesMixin {
[[nodiscard]] QList<Message> toMessages(const QList<corvane::Message> &messages);
} // namespace MessagesMixin

namespace ParserToSDKMessageMention {
/// The message's mentions for sending: "MUSIC_ROBOT", "CHAT_ROBOT" or "" as bot type.
[[nodiscard]] QList<corvane::Mention> asSDKMentions(const Message &message);
} // namespace ParserToSDKMessageMention

[[nodiscard]] Session toSession(const corvane::Session &session);

} // namespace zeph
