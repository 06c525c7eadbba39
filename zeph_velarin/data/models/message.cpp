#include "data/models/message.h"

#include "data/models/mention_tools.h"
#include "constants/emoji_data_provider.h"
#include "data/models/enum_text.h"
#include "data/models/file_size_text.h"
#include "data/models/image_size_fit.h"

#include <QRegularExpression>

namespace zeph {
namespace {

constexpr std::array<EnumText<MessageStatus>, 6> kStatuses{{
    {MessageStatus::sending, "sending", "Sending"},
    {MessageStatus::failed, "failed", "SendFail"},
    {MessageStatus::success, "success", "SendSuccess"},
    {MessageStatus::unknown, "unknown", ""},
    {MessageStatus::recall, "recall", "Recalled"},
    {MessageStatus::deleted, "deleted", "Deleted"},
}};
constexpr std::array<EnumText<MessageBackgroundStyle>, 3> kStyles{{
    {MessageBackgroundStyle::important, "important", "IMPORTANT"},
    {MessageBackgroundStyle::official, "official", "OFFICIAL"},
    {MessageBackgroundStyle::unknown, "unknown", ""},
}};
constexpr std::array<EnumText<ChatType>, 2> kChatTypes{{
    {ChatType::singleChat, "singleChat", ""},
    {ChatType::groupChat, "groupChat", ""},
}};

const QString kDefaultName = QStringLiteral("默认名称");

template <typename M>
void applyCommon(M &copy, const std::optional<QString> &id, const std::optional<MessageStatus> &state)
{
    if (id)
        copy.id = *id;
    if (state)
        copy.state = *state;
}

// The copy of a message with an attachment: the given changes, then the fields such a copy
// never keeps (reactions and the service's id).
template <typename M, typename Changes>
M copyWithAttachment(const M &original, const Changes &changes)
{
    M copy = original;
    applyCommon(copy, changes.id, changes.state);
    if (changes.attachment)
        copy.attachment = *changes.attachment;
    if (changes.refresh)
        copy.refresh = *changes.refresh;
    copy.reactions.clear();
    copy.remoteId.clear();
    return copy;
}

QString progressed(qint64 fileSize, double progress)
{
    const double value = progress * double(fileSize);
    return fileSizeText(std::isfinite(value) ? qint64(value) : 0);
}

} // namespace

QString toString(MessageStatus value) { return enumToString("MessageStatus", kStatuses, value); }
QString toString(MessageBackgroundStyle value) { return enumToString("MessageBackgroundStyle", kStyles, value); }
QString toString(ChatType value) { return enumToString("ChatType", kChatTypes, value); }

MessageStatus messageStatusFromWire(const std::optional<QString> &text)
{
    if (!text)
        return MessageStatus::unknown;
    if (*text == QLatin1String("ReceiveSuccess"))
        return MessageStatus::success;
    return enumFromWire(kStatuses, *text, MessageStatus::unknown);
}

MessageBackgroundStyle backgroundStyleFromTag(const QString &tag)
{
    return enumFromWire(kStyles, tag, MessageBackgroundStyle::unknown);
}

QString Mention::toString() const
{
    return QStringLiteral("Mention { uid: %1, isBot: %2, botType: %3, offset: %4 }")
        .arg(uid, isBot ? QStringLiteral("true") : QStringLiteral("false"), zeph::toString(botType))
        .arg(offset);
}

json_qt::Json MentionMember::toJson() const
{
    json_qt::Json map = json_qt::Json::object();
    map["uid"] = uid;
    return map;
}

Message::Message(const TextMessage &message) : m_data(std::make_shared<const MessageData>(message)) {}
Message::Message(const ImageMessage &message) : m_data(std::make_shared<const MessageData>(message)) {}
Message::Message(const VideoMessage &message) : m_data(std::make_shared<const MessageData>(message)) {}
Message::Message(const AudioMessage &message) : m_data(std::make_shared<const MessageData>(message)) {}
Message::Message(const FileMessage &message) : m_data(std::make_shared<const MessageData>(message)) {}
Message::Message(const StickerMessage &message) : m_data(std::make_shared<const MessageData>(message)) {}
Message::Message(const InviteMessage &message) : m_data(std::make_shared<const MessageData>(message)) {}
Message::Message(const FirstMessage &message) : m_data(std::make_shared<const MessageData>(message)) {}

MessageKind Message::kind() const { return static_cast<MessageKind>(m_data->index()); }

const MessageCommon &Message::common() const
{
    return std::visit([](const auto &message) -> const MessageCommon & { return message; },
                      static_cast<const MessageData::variant &>(*m_data));
}

std::optional<Message> TextMessage::replyMessage() const
{
    if (replyMessages.isEmpty())
        return std::nullopt;
    return replyMessages.first();
}

std::optional<Emoji> TextMessage::onlyEmoji(const EmojiDataProvider &catalogue) const
{
    if (content.size() > 12)
        return std::nullopt;
    return catalogue.emojiOf(content);
}

TextMessage TextMessage::copyWith(const TextMessageChanges &changes) const
{
    TextMessage copy = *this;
    applyCommon(copy, changes.id, changes.state);
    if (changes.replyMessages)
        copy.replyMessages = *changes.replyMessages;
    return copy;
}

bool ImageMessage::animated() const
{
    const QString extension = attachment.fileExtension();
    return extension == QLatin1String(".jpeg") || extension == QLatin1String(".jpg");
}

QString ImageMessage::thumbnailSuffix2x() const
{
    const QSizeF box = ImageSizeFitExt::layout(attachment.size());
    return QStringLiteral("&imageView2/1/w/") + doubleText(box.width() * 2) + QStringLiteral("/h/")
        + doubleText(box.height() * 2) + QStringLiteral("/format/webp");
}

ImageMessage ImageMessage::copyWith(const ImageMessageChanges &changes) const
{
    return copyWithAttachment(*this, changes);
}

QString VideoMessage::fileName() const
{
    const QString path = attachment.filePath();
    return path.mid(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
}
QString VideoMessage::fileSizeReadable() const { return fileSizeText(attachment.fileSize); }
QString VideoMessage::progressedFileSizedReadable() const { return progressed(attachment.fileSize, attachment.progress); }
QString VideoMessage::progressAsText() const { return progressedFileSizedReadable() + QLatin1Char('/') + fileSizeReadable(); }

VideoMessage VideoMessage::copyWith(const VideoMessageChanges &changes) const
{
    return copyWithAttachment(*this, changes);
}

QString AudioMessage::fileSizeReadable() const { return fileSizeText(attachment.fileSize); }
QString AudioMessage::progressedFileSizedReadable() const { return progressed(attachment.fileSize, attachment.progress); }
QString AudioMessage::progressAsText() const { return progressedFileSizedReadable() + QLatin1Char('/') + fileSizeReadable(); }

AudioMessage AudioMessage::copyWith(const AudioMessageChanges &changes) const
{
    AudioMessage copy = copyWithAttachment(*this, changes);
    copy.name = kDefaultName;
    return copy;
}

QString FileMessage::fileSizeReadable() const { return fileSizeText(attachment.fileSize); }
QString FileMessage::progressedFileSizedReadable() const { return progressed(attachment.fileSize, attachment.progress); }
QString FileMessage::progressAsText() const { return progressedFileSizedReadable() + QLatin1Char('/') + fileSizeReadable(); }

FileMessage FileMessage::copyWith(const FileMessageChanges &changes) const
{
    FileMessage copy = copyWithAttachment(*this, changes);
    copy.name = kDefaultName;
    return copy;
}

StickerMessage StickerMessage::copyWith(const StickerMessageChanges &changes) const
{
    StickerMessage copy = *this;
    applyCommon(copy, changes.id, changes.state);
    copy.reactions.clear();
    copy.remoteId.clear();
    copy.refresh = 0;
    return copy;
}

InviteMessage InviteMessage::copyWith(const InviteMessageChanges &changes) const
{
    InviteMessage copy = *this;
    applyCommon(copy, changes.id, changes.state);
    if (changes.refresh)
        copy.refresh = *changes.refresh;
    copy.reactions.clear();
    return copy;
}

UserId MessageExtension::senderId(const Message &message)
{
    const auto &common = message.common();
    return UserId{common.senderUid, common.isBot, common.botType.value_or(RobotType::unknown)};
}

ChatType MessageExtension::chatType(const Message &message)
{
    return message.common().receiverId.isEmpty() ? ChatType::groupChat : ChatType::singleChat;
}

bool MessageExtension::isGroupChat(const Message &message) { return chatType(message) == ChatType::groupChat; }

QString MessageExtension::renderText(const Message &message,
                                     const std::function<std::optional<QString>(const QString &uid)> &nameOf)
{
    switch (message.kind()) {
    case MessageKind::text: {
        static const QRegularExpression kLineBreak(QStringLiteral("\\r?\\n"));
        QString text = MentionTools::readableTextSync(*message.as<TextMessage>(), nameOf);
        return text.replace(kLineBreak, QStringLiteral(" "));
    }
    case MessageKind::invite: return QStringLiteral("[域邀请]");
    case MessageKind::audio: return QStringLiteral("[音频]");
    case MessageKind::video: return QStringLiteral("[视频]");
    case MessageKind::file: return QStringLiteral("[文件]");
    case MessageKind::sticker: return QStringLiteral("[表情]");
    case MessageKind::image: return QStringLiteral("[图片]");
    case MessageKind::first: return QStringLiteral("[unknown]");
    }
    return QStringLiteral("[unknown]");
}

bool ExtensionMessageTimestamp::isInArea(const Message &message) { return !message.common().areaId.isEmpty(); }

QDateTime ExtensionMessageTimestamp::dateTime(const Message &message)
{
    return QDateTime::fromMSecsSinceEpoch(message.common().timestamp / 1000);
}

QString ExtensionMessageTimestamp::date(const Message &message)
{
    return dateTime(message).toString(QStringLiteral("yyyy年MM月dd日"));
}

bool ExtensionMessageTimestamp::isThisYear(const Message &message, const QDateTime &now)
{
    return dateTime(message).date().year() == now.date().year();
}

QString ExtensionMessageTimestamp::time(const Message &message, const QDateTime &now)
{
    return dateTime(message).toString(isThisYear(message, now) ? QStringLiteral("MM月dd日 HH:mm:ss")
                                                               : QStringLiteral("yyyy年MM月dd日 HH:mm:ss"));
}

bool ExtensionMessageStatus::isRecall(const Message &message) { return message.state() == MessageStatus::recall; }
bool ExtensionMessageStatus::isFailed(const Message &message) { return message.state() == MessageStatus::failed; }
bool ExtensionMessageStatus::isDeleted(const Message &message) { return message.state() == MessageStatus::deleted; }
bool ExtensionMessageStatus::isVisible(const Message &message)
{
    return !isDeleted(message) && !isRecall(message);
}

QStringList ExtensionBackgroundStyle::styleTags(const Message &message)
{
    QStringList tags;
    for (const auto style : message.common().styles) {
        if (style != MessageBackgroundStyle::unknown)
            tags.append(enumToWire(kStyles, style));
    }
    return tags;
}

std::optional<QString> GetAttachmentPath::getAttachmentPath(const Message &message)
{
    if (const auto *audio = message.as<AudioMessage>())
        return audio->attachment.filePathOrigin();
    if (const auto *video = message.as<VideoMessage>())
        return video->attachment.filePathOrigin();
    if (const auto *file = message.as<FileMessage>())
        return file->attachment.filePathOrigin();
    if (const auto *sticker = message.as<StickerMessage>())
        return sticker->attachment.path;
    if (const auto *image = message.as<ImageMessage>())
        return image->attachment.filePathOrigin();
    return std::nullopt;
}

} // namespace zeph
