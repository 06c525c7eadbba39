// The engine front end's messaging operations: records in, one engine operation, records out.
#include "data/sdk/repository/im_io.h"

#include "data/sdk/im/message_parser.h"
#include "env_service/env_service.h"
#include "etc/error/error_service.h"
#include "etc/helpers/hash_service.h"
#include "etc/toast/toast_service.h"
#include "data/sdk/repository/message_copy.h"
#include "timing/durations.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimer>
#include <QUuid>

#include <qcoro/qcorotimer.h>

#include <algorithm>

namespace zeph {

using env_service::EnvService;
using namespace std::chrono_literals;

namespace {

constexpr auto kChannelInitToastDelay = 1000ms;

QString attachmentType(const Message &message)
{
    switch (message.kind()) {
    case MessageKind::audio:
        return QStringLiteral("Audio");
    case MessageKind::video:
        return QStringLiteral("RawVideo");
    case MessageKind::file:
        return QStringLiteral("File");
    case MessageKind::image:
        return QStringLiteral("RawImage");
    default:
        return QStringLiteral("Unknown");
    }
}

QString kindText(MessageKind kind)
{
    switch (kind) {
    case MessageKind::text:
        return QStringLiteral("TEXT");
    case MessageKind::image:
        return QStringLiteral("IMAGE");
    case MessageKind::video:
        return QStringLiteral("VIDEO");
    case MessageKind::audio:
        return QStringLiteral("AUDIO");
    case MessageKind::file:
        return QStringLiteral("FILE");
    case MessageKind::sticker:
        return QStringLiteral("STICKER");
    case MessageKind::invite:
        return QStringLiteral("INVITE");
    case MessageKind::first:
        break;
    }
    return {};
}

qint64 nowMicros()
{
    return QDateTime::currentMSecsSinceEpoch() * 1000;
}

QCoro::Task<QString> md5Of(QString path)
{
    auto digest = HashService::instance().genMD5(path);
    co_return co_await std::move(digest);
}

} // namespace

// Messages.

QCoro::Task<bool> IM::sendMessage(Message message, std::optional<Message> replyMessage)
{
    const QString target = message.common().channelId;
    if (message.kind() != MessageKind::first) {
        startDetached(sendByKind(target, message, replyMessage), QStringLiteral("send message"));
    }
    if (EnvService::getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_IM_TOAST"))) {
        ToastService::sendCountTest(target);
    }
    co_return true;
}

// Each send posts as soon as its message is built, so a text sent while a large file is still
// being digested reaches the engine before that file.
QCoro::Task<> IM::sendByKind(QString target, Message message, std::optional<Message> replyMessage)
{
    std::optional<corvane::Message> record;
    try {
        auto building = buildEngineMessage(target, message);
        record = co_await std::move(building);
    } catch (...) {
        // Nothing reached the engine, so no status event will ever come: show the message as
        // failed instead of losing it.
        ErrorService::error(std::current_exception(), QStringLiteral("send message: preparing the message failed"));
        publishFailedLocally(message);
        co_return;
    }
    log(QStringLiteral("send message to sdk ") + record->receiverId.value_or(QString()) + QLatin1Char(' ')
        + record->senderId);
    std::optional<QString> replyId;
    if (replyMessage && message.kind() == MessageKind::text) {
        replyId = replyMessage->id();
    }
    auto sending = guardedSend(*record, replyId, message);
    const bool result = co_await std::move(sending);
    log(QStringLiteral("result ") + (result ? QStringLiteral("true") : QStringLiteral("false")));
}

QCoro::Task<corvane::Message> IM::buildEngineMessage(QString target, Message message)
{
    const MessageCommon &common = message.common();
    corvane::Message record;
    record.id = QString();
    record.senderId = common.senderUid;
    record.receiverId = common.receiverId;
    record.isBot = false;
    record.isMentionAll = common.isMentionAll;
    record.mentions = ParserToSDKMessageMention::asSDKMentions(message);
    record.areaId = common.areaId;
    record.channelId = target;
    record.messageType = kindText(message.kind());
    record.timestamp = nowMicros();
    if (const auto *text = message.as<TextMessage>()) {
        record.textMessage = corvane::TextMessage{std::nullopt, text->content};
        record.styleTags = ExtensionBackgroundStyle::styleTags(message);
    } else if (const auto *image = message.as<ImageMessage>()) {
        const auto &attachment = image->attachment;
        auto digesting = md5Of(attachment.originFilePath);
        const QString md5 = co_await std::move(digesting);
        corvane::ImageMessage part;
        part.animated = image->animated();
        part.fileName = QFileInfo(attachment.originFilePath).fileName();
        corvane::Attachment thumbnail;
        thumbnail.fileKey = QString();
        thumbnail.size = 10;
        thumbnail.width = int(attachment.width);
        thumbnail.height = int(attachment.height);
        thumbnail.md5 = md5;
        thumbnail.path = attachment.originFilePath;
        corvane::Attachment original = thumbnail;
        original.size.reset();
        part.thumbnail = thumbnail;
        part.original = original;
        record.imageMessage = part;
    } else if (const auto *video = message.as<VideoMessage>()) {
        const auto &attachment = video->attachment;
        auto coverDigest = md5Of(attachment.firstFramePath);
        const QString coverMd5 = co_await std::move(coverDigest);
        auto videoDigest = md5Of(attachment.originPath);
        const QString videoMd5 = co_await std::move(videoDigest);
        corvane::VideoMessage part;
        part.extraNumber = 1;
        part.fileName = video->fileName();
        corvane::Attachment cover;
        cover.fileKey = QString();
        cover.width = int(attachment.width);
        cover.height = int(attachment.height);
        cover.md5 = coverMd5;
        cover.path = attachment.firstFramePath;
        corvane::Attachment file = cover;
        file.md5 = videoMd5;
        file.path = attachment.originPath;
        part.cover = cover;
        part.video = file;
        record.videoMessage = part;
    } else if (const auto *sticker = message.as<StickerMessage>()) {
        const Sticker &source = sticker->attachment.sticker;
        record.stickerMessage = corvane::StickerMessage{std::nullopt, source.id, source.url, source.localPath,
                                                        source.animated};
    } else if (const auto *audio = message.as<AudioMessage>()) {
        auto digesting = md5Of(audio->attachment.originPath);
        const QString md5 = co_await std::move(digesting);
        corvane::Attachment attachment;
        attachment.fileKey = QString();
        attachment.md5 = md5;
        attachment.path = audio->attachment.originPath;
        record.audioMessage = corvane::AudioMessage{std::nullopt, 1, audio->name, attachment};
    } else if (const auto *file = message.as<FileMessage>()) {
        auto digesting = md5Of(file->attachment.originPath);
        const QString md5 = co_await std::move(digesting);
        corvane::Attachment attachment;
        attachment.md5 = md5;
        attachment.path = file->attachment.originPath;
        record.fileMessage = corvane::FileMessage{std::nullopt, file->name, attachment};
    } else if (const auto *invite = message.as<InviteMessage>()) {
        corvane::Area area;
        area.id = invite->areaDetail.id;
        area.name = invite->areaDetail.name;
        area.avatar = invite->areaDetail.avatar;
        corvane::InviteMessage part;
        part.invitationToken = invite->invitationToken;
        part.area = area;
        record.inviteMessage = part;
    }
    co_return record;
}

QCoro::Task<bool> IM::guardedSend(corvane::Message record, std::optional<QString> replyMessageId, Message original)
{
    try {
        auto sending = m_sdk->sendMessage(record, replyMessageId);
        co_return co_await std::move(sending);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("send_message"));
    }
    // The engine refused the request, so it holds no copy that could report a status.
    publishFailedLocally(original);
    co_return false;
}

void IM::publishFailedLocally(const Message &message)
{
    const QString id = message.id().isEmpty() ? QStringLiteral("local-") + QUuid::createUuid().toString(QUuid::WithoutBraces)
                                              : message.id();
    Q_EMIT messageComing(withIdAndState(message, id, MessageStatus::failed));
}

QCoro::Task<bool> IM::resendMessage(Message message)
{
    log(QStringLiteral("resendMessage : ") + message.id());
    try {
        auto deleting = m_sdk->deleteMessage(message.id());
        co_await std::move(deleting);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("resendMessage"));
        co_return false;
    }
    auto sending = sendMessage(message);
    co_return co_await std::move(sending);
}

QCoro::Task<bool> IM::deleteMessage(Message message)
{
    log(QStringLiteral("deleteMessage : ") + message.id());
    try {
        auto deleting = m_sdk->deleteMessage(message.id());
        co_return co_await std::move(deleting);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("deleteMessage"));
    }
    co_return false;
}

QCoro::Task<bool> IM::recallMessage(Message message)
{
    log(QStringLiteral("recallMessage : ") + message.id());
    try {
        auto recalling = m_sdk->recallMessage(message.id());
        co_return co_await std::move(recalling);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("recallMessage"));
    }
    co_return false;
}

QCoro::Task<QList<Message>> IM::toAssembledList(QList<corvane::Message> messages, bool reversed, bool ensure)
{
    if (reversed) {
        std::reverse(messages.begin(), messages.end());
    }
    auto assembling = assembleMessages(MessagesMixin::toMessages(messages));
    const QList<Message> assembled = co_await std::move(assembling);
    if (ensure) {
        for (const Message &message : assembled) {
            ensureMessage(message);
        }
    }
    co_return assembled;
}

QCoro::Task<std::optional<Message>> IM::getMessageById(QString areaId, QString channelId, QString messageId)
{
    log(QStringLiteral("getMessageById : ") + areaId + QLatin1Char(',') + channelId + QLatin1Char(',') + messageId);
    auto reading = m_sdk->getMessageById(messageId);
    const QList<corvane::Message> found = co_await std::move(reading);
    if (found.isEmpty()) {
        co_return std::nullopt;
    }
    auto assembling = assembleMessage(ParserFromSDKMessage::toMessage(found.first()));
    co_return co_await std::move(assembling);
}

QCoro::Task<QList<Message>> IM::getMessagesByAnchor(QString channelId, QString anchorId, QString areaId, int count)
{
    log(QStringLiteral("getMessagesByAnchor channel ") + channelId);
    log(QStringLiteral("getMessagesByAnchor anchor ") + anchorId + QStringLiteral(" count ") + QString::number(count));
    log(QStringLiteral("getMessagesByAnchor area ") + areaId);
    if (count == 0) {
        co_return QList<Message>{};
    }
    QList<corvane::Message> page;
    if (count < 0) {
        auto reading = m_sdk->getBeforeMessageList(channelId, anchorId, quint64(-qint64(count)), areaId);
        page = co_await std::move(reading);
    } else {
        auto reading = m_sdk->getAfterMessageList(channelId, anchorId, qint32(count), areaId);
        page = co_await std::move(reading);
    }
    auto assembling = toAssembledList(std::move(page), true, true);
    co_return co_await std::move(assembling);
}

QCoro::Task<QList<Message>> IM::getMessagesBetweenIds(QString endMessageId, QString channelId, QString startMessageId)
{
    auto reading = m_sdk->getMessagesBetweenIds(channelId, startMessageId, endMessageId);
    QList<corvane::Message> page = co_await std::move(reading);
    auto assembling = toAssembledList(std::move(page), false, true);
    co_return co_await std::move(assembling);
}

QCoro::Task<std::optional<Message>> IM::getLatestMessage(QString channelId, QString areaId)
{
    log(QStringLiteral("getLatestMessage : ") + channelId + QLatin1Char(',') + areaId);
    auto reading = m_sdk->getLatestMessageList(channelId, 1, areaId);
    const QList<corvane::Message> found = co_await std::move(reading);
    if (found.isEmpty()) {
        co_return std::nullopt;
    }
    auto assembling = assembleMessage(ParserFromSDKMessage::toMessage(found.first()));
    const Message message = co_await std::move(assembling);
    ensureMessage(message);
    co_return message;
}

QCoro::Task<bool> IM::checkLatestMessage(QString messageId, QString sessionId)
{
    log(QStringLiteral("checkLatestMessage : ") + sessionId + QLatin1Char(' ') + messageId);
    auto checking = m_sdk->checkLatestMessage(sessionId, messageId);
    co_return co_await std::move(checking);
}

QCoro::Task<QList<Message>> IM::getReplyMessages(const Message &message)
{
    const MessageCommon &common = message.common();
    return fetchReplies(common.areaId, common.channelId, common.id);
}

QCoro::Task<QList<Message>> IM::fetchReplies(QString areaId, QString channelId, QString messageId)
{
    auto reading = m_sdk->fetchBulkReferencedMessages(areaId, channelId, QStringList{messageId});
    const QList<corvane::Message> found = co_await std::move(reading);
    co_return MessagesMixin::toMessages(found);
}

// Read marks and counts.

QCoro::Task<> IM::setLastReadMessageID(QString areaId, QString messageId, QString channelId)
{
    log(QStringLiteral("setLastReadMessageID : ") + areaId + QLatin1Char(',') + channelId + QLatin1Char(',') + messageId
        + QStringLiteral("  "));
    auto setting = m_sdk->setLastReadMessageId(messageId, areaId);
    co_await std::move(setting);
}

QCoro::Task<std::optional<int>> IM::getUnreadMessageCount(QString channelId, QString areaId)
{
    if (!m_databaseReady) {
        co_return std::nullopt;
    }
    auto counting = m_sdk->getUnreadMessageCount(areaId, channelId);
    co_return int(co_await std::move(counting));
}

QCoro::Task<bool> IM::getUnreadMessageCountByAreaId(QString areaId)
{
    log(QStringLiteral("getUnreadMessageCountByAreaId : ") + areaId + QStringLiteral("  "));
    if (!m_databaseReady) {
        co_return false;
    }
    auto counting = m_sdk->getAreaUnreadMessageCount(areaId);
    co_return co_await std::move(counting) > 0;
}

namespace {
QList<ChannelMentionCount> channelCounts(const QList<corvane::ChannelMentionUnreadCount> &counts)
{
    QList<ChannelMentionCount> out;
    for (const auto &count : counts) {
        out.append(ChannelMentionCount{count.areaId, count.channelId, count.count});
    }
    return out;
}

QList<AreaMentionCount> areaCounts(const QList<corvane::AreaMentionUnreadCount> &counts)
{
    QList<AreaMentionCount> out;
    for (const auto &count : counts) {
        out.append(AreaMentionCount{count.areaId, count.count});
    }
    return out;
}
} // namespace

QCoro::Task<QList<ChannelMentionCount>> IM::getChannelMentionUnreadCountByChannelFromLocal(QString channelId)
{
    auto reading = m_sdk->getChannelMentionUnreadCountByChannelFromLocal(channelId);
    const auto count = co_await std::move(reading);
    if (!count) {
        co_return QList<ChannelMentionCount>{};
    }
    co_return channelCounts({*count});
}

QCoro::Task<QList<ChannelMentionCount>> IM::getChannelMentionUnreadCountFromLocal(QString areaId)
{
    auto reading = m_sdk->getChannelMentionUnreadCountByAreaFromLocal(areaId);
    co_return channelCounts(co_await std::move(reading));
}

QCoro::Task<QList<ChannelMentionCount>> IM::getChannelMentionUnreadCountFromRemote(QString areaId)
{
    auto reading = m_sdk->getChannelMentionUnreadCountByAreaFromRemote(areaId);
    co_return channelCounts(co_await std::move(reading));
}

QCoro::Task<AreaMentionCount> IM::getSingleAreaMentionUnreadCountFromRemote(QString areaId)
{
    auto reading = m_sdk->getSingleAreaMentionUnreadCountFromRemote(areaId);
    const auto count = co_await std::move(reading);
    if (!count) {
        co_return AreaMentionCount{};
    }
    co_return AreaMentionCount{count->areaId, count->count};
}

QCoro::Task<QList<AreaMentionCount>> IM::getAreaMentionUnreadCountFromLocal()
{
    auto reading = m_sdk->getAreaMentionUnreadCountFromLocal();
    co_return areaCounts(co_await std::move(reading));
}

QCoro::Task<QList<AreaMentionCount>> IM::getAreaMentionUnreadCountFromRemote()
{
    auto reading = m_sdk->getAreaMentionUnreadCountFromRemote();
    co_return areaCounts(co_await std::move(reading));
}

// Reactions and pinned messages.

void IM::setReaction(const QString &emoji, bool isReply, const QString &messageId)
{
    startDetached(m_sdk->setReaction(messageId, emoji, isReply), QStringLiteral("set_reaction"));
}

QCoro::Task<QStringList> IM::getReactionReplyPersons(QString emoji, QString messageId)
{
    auto reading = m_sdk->getReactionReplyPersons(messageId, emoji, 1, 4);
    co_return co_await std::move(reading);
}

QCoro::Task<bool> IM::getTopMessageBarStatus(QString sessionId)
{
    auto reading = m_sdk->isTopMessageBarEnabled(sessionId);
    co_return co_await std::move(reading);
}

QCoro::Task<QList<Message>> IM::getTopMessages(QString areaId, QString sessionId)
{
    auto reading = m_sdk->getTopMessageList(areaId, sessionId);
    QList<corvane::Message> found = co_await std::move(reading);
    auto assembling = toAssembledList(std::move(found), false, false);
    co_return co_await std::move(assembling);
}

QCoro::Task<bool> IM::toggleTopMessage(bool isTop, QString messageId)
{
    auto toggling = m_sdk->toggleTopMessage(messageId, isTop);
    co_await std::move(toggling);
    co_return true;
}

QCoro::Task<bool> IM::toggleTopMessageBar(QString sessionId)
{
    auto toggling = m_sdk->toggleTopMessageBar(sessionId, false);
    co_await std::move(toggling);
    co_return true;
}

// Attachments and stickers.

QCoro::Task<bool> IM::downloadMessage(Message message, QString savePath)
{
    log(QStringLiteral("downloadMessage : ") + message.id() + QLatin1Char(' ') + savePath);
    // No folder: the engine keeps the file in its own store (an empty text would name a target).
    const std::optional<QString> folder = savePath.isEmpty() ? std::nullopt : std::optional<QString>(savePath);
    auto downloading = m_sdk->downloadMessageAttachment(message.id(), attachmentType(message), folder, std::nullopt);
    co_await std::move(downloading);
    co_return true;
}

void IM::tryDownloadMessageThumbnail(const Message &message)
{
    log(QStringLiteral("tryDownloadMessageThumbnail : ") + message.id());
    QString type = QStringLiteral("Unknown");
    QString imageParam;
    if (const auto *image = message.as<ImageMessage>()) {
        type = QStringLiteral("ThumbImage");
        imageParam = image->thumbnailSuffix2x();
    } else if (message.kind() == MessageKind::video) {
        type = QStringLiteral("PreviewImage");
    }
    startDetached(m_sdk->downloadMessageAttachment(message.id(), type, std::nullopt, imageParam),
                  QStringLiteral("download_message_attachment"));
}

QCoro::Task<bool> IM::checkAttachmentExists(Message message)
{
    log(QStringLiteral("checkAttachmentExists : ") + message.id() + QLatin1Char(' '));
    auto checking = m_sdk->checkAttachmentExists(message.id(), attachmentType(message));
    co_return co_await std::move(checking);
}

QCoro::Task<bool> IM::cancelUploadMessage(Message message)
{
    log(QStringLiteral("cancelUploadMessage : ") + message.id() + QLatin1Char(' '));
    auto cancelling = m_sdk->cancelUpload(message.id());
    co_await std::move(cancelling);
    co_return true;
}

QCoro::Task<bool> IM::cancelDownloadMessage(Message message)
{
    log(QStringLiteral("cancelDownloadMessage : ") + message.id() + QStringLiteral("  "));
    auto cancelling = m_sdk->cancelDownload(message.id());
    co_await std::move(cancelling);
    co_return true;
}

void IM::fetchSticker(const Sticker &sticker, const Message &message)
{
    log(QStringLiteral("fetchSticker : ") + sticker.id + QStringLiteral("  "));
    startDetached(m_sdk->fetchSticker(message.id(), sticker.id, sticker.url, sticker.animated),
                  QStringLiteral("fetch_sticker"));
}

void IM::fetchSticker(const Sticker &sticker)
{
    log(QStringLiteral("fetchSticker : ") + sticker.id + QStringLiteral("  "));
    startDetached(m_sdk->fetchSticker(std::nullopt, sticker.id, sticker.url, sticker.animated),
                  QStringLiteral("fetch_sticker"));
}

// Sessions and channels.

QCoro::Task<> IM::enterSession(QString sessionId, QString areaId)
{
    log(QStringLiteral("enterSession : ") + sessionId + QStringLiteral("  "));
    auto entering = m_sdk->enterSession(areaId, sessionId);
    co_await std::move(entering);
}

QCoro::Task<std::optional<QString>> IM::addSession(QString target)
{
    log(QStringLiteral("addSession : ") + target + QStringLiteral("  "));
    auto adding = m_sdk->addSession(target);
    co_return co_await std::move(adding);
}

QCoro::Task<bool> IM::removeSession(QString target)
{
    log(QStringLiteral("removeSession : ") + target + QStringLiteral("  "));
    auto removing = m_sdk->removeSession(target);
    co_return co_await std::move(removing);
}

QCoro::Task<bool> IM::closeSessionVoice(QString target, bool mute)
{
    log(QStringLiteral("closeSessionVoice : ") + target + QLatin1Char(',') + (mute ? QStringLiteral("true") : QStringLiteral("false"))
        + QStringLiteral(",sessionId  "));
    auto closing = m_sdk->closeSessionVoice(target, mute);
    co_return co_await std::move(closing);
}

QCoro::Task<QList<Session>> IM::getSessionList()
{
    auto reading = m_sdk->getSessionList();
    const QList<corvane::Session> sessions = co_await std::move(reading);
    QList<Session> out;
    for (const auto &session : sessions) {
        out.append(toSession(session));
    }
    co_return out;
}

QCoro::Task<bool> IM::initChannelList(QString areaId)
{
    if (!m_databaseReady) {
        co_return false;
    }
    auto initialising = m_sdk->initChannelList(areaId);
    co_return co_await std::move(initialising);
}

QCoro::Task<> IM::initChannelReadMessage(QString areaId)
{
    log(QStringLiteral("initGroupReadMessage : ") + areaId + QStringLiteral("  "));
    auto initialising = m_sdk->initChannelReadMessage(areaId);
    co_await std::move(initialising);
}

QCoro::Task<> IM::initChannelMessages(QString channelId)
{
    log(QStringLiteral("initChannelMessages : ") + channelId + QStringLiteral("  "));
    if (!m_databaseReady) {
        co_return;
    }
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(timing::scaled(kChannelInitToastDelay));
    co_await timer;
    ToastService::debugSuccess(QStringLiteral("SDK初始化频道完成"));
}

} // namespace zeph
