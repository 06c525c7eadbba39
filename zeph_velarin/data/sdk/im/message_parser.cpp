#include "data/sdk/im/message_parser.h"

#include <algorithm>
#include <limits>

#include "service/account/auth_data_provider.h"
#include "constants/emoji_data_provider.h"

#include <QDateTime>

#include <cmath>

namespace zeph {
namespace {

QString orEmpty(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

// The shared fields of every kind but the first-message marker.
template <class Kind>
Kind withCommon(const corvane::Message &m)
{
    Kind out;
    MessageCommon &c = out;
    c.id = m.id;
    c.remoteId = orEmpty(m.remoteId);
    c.senderUid = m.senderId;
    c.fromSelf = ParserFromSDKMessage::fromSelf(m);
    c.receiverId = orEmpty(m.receiverId);
    c.isBot = m.isBot;
    c.botType = ParserFromSDKMessage::botType(m);
    c.isMentionAll = m.isMentionAll;
    c.areaId = orEmpty(m.areaId);
    c.channelId = m.channelId;
    c.state = ParserFromSDKMessage::messageStatus(m);
    c.timestamp = m.timestamp;
    c.mentions = ParserFromSDKMessage::mentions(m);
    c.styles = ParserFromSDKMessage::styles(m);
    c.reactions = ParserFromSDKMessage::reactions(m);
    c.refresh = QDateTime::currentMSecsSinceEpoch();
    return out;
}

// Engine attachments of files (audio, file kinds).
template <class Attachment>
Attachment fileAttachment(const std::optional<corvane::Attachment> &a)
{
    Attachment out;
    if (a) {
        out.fileKey = orEmpty(a->fileKey);
        out.originPath = orEmpty(a->path);
        out.saveAsPath = orEmpty(a->saveAsPath);
        out.fileSize = qint64(a->size.value_or(0));
    }
    out.progress = ParserFromSDKMessageAttachment::progressAsDouble(a);
    return out;
}

} // namespace

namespace ParserFromSDKMessage {

Message toMessage(const corvane::Message &m)
{
    const QString &type = m.messageType;
    if (type == QLatin1String("TEXT")) return Message(toTextMessage(m));
    if (type == QLatin1String("STICKER")) return Message(toStickerMessage(m));
    if (type == QLatin1String("FILE")) return Message(toFileMessage(m));
    if (type == QLatin1String("AUDIO")) return Message(toAudioMessage(m));
    if (type == QLatin1String("VIDEO")) return Message(toVideoMessage(m));
    if (type == QLatin1String("IMAGE")) return Message(toImageMessage(m));
    if (type == QLatin1String("INVITE")) return Message(toInviteMessage(m));
    if (type == QLatin1String("FIRST")) return Message(toFirstMessage(m));
    return Message(toTextMessage(m));
}

TextMessage toTextMessage(const corvane::Message &m)
{
    auto out = withCommon<TextMessage>(m);
    out.content = m.textMessage ? m.textMessage->content : QString();
    out.referencedId = orEmpty(m.referencedId);
    return out;
}

ImageMessage toImageMessage(const corvane::Message &m)
{
    auto out = withCommon<ImageMessage>(m);
    std::optional<corvane::Attachment> thumbnail;
    std::optional<corvane::Attachment> original;
    if (m.imageMessage) {
        thumbnail = m.imageMessage->thumbnail;
        original = m.imageMessage->original;
    }
    MessageAttachmentImage &a = out.attachment;
    a.fileKey = original ? orEmpty(original->fileKey) : QString();
    a.thumbnailFilePath = thumbnail ? orEmpty(thumbnail->path) : QString();
    a.originFilePath = original ? orEmpty(original->path) : QString();
    a.width = original && original->width ? *original->width : 10;
    a.height = original && original->height ? *original->height : 10;
    a.progress = ParserFromSDKMessageAttachment::progressAsDouble(original);
    a.thumbnailProgress = ParserFromSDKMessageAttachment::progressAsDouble(thumbnail);
    return out;
}

VideoMessage toVideoMessage(const corvane::Message &m)
{
    auto out = withCommon<VideoMessage>(m);
    std::optional<corvane::Attachment> cover;
    std::optional<corvane::Attachment> video;
    if (m.videoMessage) {
        out.name = m.videoMessage->fileName;
        cover = m.videoMessage->cover;
        video = m.videoMessage->video;
    }
    MessageAttachmentVideo &a = out.attachment;
    a.fileKey = video ? orEmpty(video->fileKey) : QString();
    a.originPath = video ? orEmpty(video->path) : QString();
    a.saveAsPath = video ? orEmpty(video->saveAsPath) : QString();
    a.fileSize = video ? qint64(video->size.value_or(0)) : 0;
    a.progress = ParserFromSDKMessageAttachment::progressAsDouble(video);
    a.width = cover && cover->width ? *cover->width : 10;
    a.height = cover && cover->height ? *cover->height : 10;
    a.firstFramePath = cover ? orEmpty(cover->path) : QString();
    a.firstFrameProgress = ParserFromSDKMessageAttachment::progressAsDouble(cover);
    return out;
}

AudioMessage toAudioMessage(const corvane::Message &m)
{
    auto out = withCommon<AudioMessage>(m);
    out.name = m.audioMessage ? m.audioMessage->fileName : QString();
    out.attachment = fileAttachment<MessageAttachmentAudio>(m.audioMessage ? m.audioMessage->attachment : std::nullopt);
    return out;
}

FileMessage toFileMessage(const corvane::Message &m)
{
    auto out = withCommon<FileMessage>(m);
    out.name = m.fileMessage ? m.fileMessage->fileName : QString();
    out.attachment = fileAttachment<MessageAttachmentFile>(m.fileMessage ? m.fileMessage->attachment : std::nullopt);
    return out;
}

StickerMessage toStickerMessage(const corvane::Message &m)
{
    auto out = withCommon<StickerMessage>(m);
    const auto &part = m.stickerMessage;
    MessageAttachmentSticker &a = out.attachment;
    a.fileKey = part ? part->fileKey : QString();
    a.path = part ? orEmpty(part->localPath) : QString();
    a.sticker.id = part ? part->stickerId : QStringLiteral("0");
    a.sticker.url = a.fileKey;
    a.sticker.localPath = a.path;
    a.sticker.animated = true;
    return out;
}

InviteMessage toInviteMessage(const corvane::Message &m)
{
    auto out = withCommon<InviteMessage>(m);
    out.remoteId.clear(); // invitations carry no service id
    if (m.inviteMessage) {
        out.invitationToken = m.inviteMessage->invitationToken;
        if (const auto &area = m.inviteMessage->area) {
            out.areaDetail.id = area->id;
            out.areaDetail.name = area->name;
            out.areaDetail.avatar = area->avatar;
            out.areaDetail.banner = orEmpty(area->banner);
        }
    }
    return out;
}

FirstMessage toFirstMessage(const corvane::Message &m)
{
    FirstMessage out;
    out.id = m.id;
    out.channelId = m.channelId;
    out.areaId = orEmpty(m.areaId);
    out.senderUid = m.senderId;
    out.fromSelf = fromSelf(m);
    out.state = messageStatus(m);
    out.timestamp = m.timestamp;
    out.mentions = mentions(m);
    out.refresh = 0;
    out.isFirst = true;
    return out;
}

MessageStatus messageStatus(const corvane::Message &m)
{
    return messageStatusFromWire(m.status);
}

bool fromSelf(const corvane::Message &m)
{
    return AuthDataProvider::instance().isCurrentUid(m.senderId);
}

QList<Mention> mentions(const corvane::Message &m)
{
    QList<Mention> out;
    out.reserve(m.mentions.size());
    for (const auto &mention : m.mentions) {
        Mention converted;
        converted.uid = mention.uid;
        converted.isBot = mention.isBot;
        converted.offset = mention.offset;
        converted.botType = RobotTypeExt::asBotType(mention.botType).value_or(RobotType::unknown);
        out.push_back(converted);
    }
    return out;
}

QList<MessageBackgroundStyle> styles(const corvane::Message &m)
{
    QList<MessageBackgroundStyle> out;
    out.reserve(m.styleTags.size());
    for (const auto &tag : m.styleTags) {
        out.push_back(backgroundStyleFromTag(tag));
    }
    return out;
}

QList<MessageReaction> reactions(const corvane::Message &m)
{
    QList<MessageReaction> out;
    if (!m.reactions) {
        return out;
    }
    const auto &catalogue = EmojiDataProvider::instance();
    for (const auto &reaction : *m.reactions) {
        if (auto emoji = catalogue.emojiOf(reaction.emoji)) {
            out.push_back(MessageReaction{*emoji, reaction.count, reaction.selfReacted});
        }
    }
    return out;
}

std::optional<RobotType> botType(const corvane::Message &m)
{
    return RobotTypeExt::asBotType(m.botType);
}

} // namespace ParserFromSDKMessage

namespace ParserFromSDKMessageAttachment {

double progressAsDouble(const corvane::Attachment &attachment)
{
    if (!attachment.progress) {
        return 0;
    }
    bool ok = false;
    const double value = attachment.progress->trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

double progressAsDouble(const std::optional<corvane::Attachment> &attachment)
{
    return attachment ? progressAsDouble(*attachment) : 0;
}

} // namespace ParserFromSDKMessageAttachment

namespace MessagesMixin {

QList<Message> toMessages(const QList<corvane::Message> &messages)
{
    QList<Message> out;
    out.reserve(messages.size());
    for (const auto &message : messages) {
        out.push_back(ParserFromSDKMessage::toMessage(message));
    }
    return out;
}

} // namespace MessagesMixin

namespace ParserToSDKMessageMention {

QList<corvane::Mention> asSDKMentions(const Message &message)
{
    QList<corvane::Mention> out;
    for (const auto &mention : message.common().mentions) {
        QString botType;
        if (mention.botType == RobotType::music) {
            botType = QStringLiteral("MUSIC_ROBOT");
        } else if (mention.botType == RobotType::chat) {
            botType = QStringLiteral("CHAT_ROBOT");
        }
        out.push_back(corvane::Mention{mention.uid, mention.isBot, botType, qint32(mention.offset)});
    }
    return out;
}

} // namespace ParserToSDKMessageMention

Session toSession(const corvane::Session &session)
{
    Session out;
    out.id = session.sessionId;
    out.uid = session.targetUid;
    out.mute = session.mute;
    out.unread = static_cast<int>(std::clamp<qint64>(session.unread, 0, std::numeric_limits<int>::max()));
    return out;
}

} // namespace zeph
