#pragma once

#include "data/sdk/repository/area_message.h"
#include "data/sdk/repository/im_event_streams.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

/// What a messaging front end offers the facade: its streams and the messaging operations, in
/// the facade's terms. The engine front end (`IM`) and the in-memory mock (`mock::IM`) both
/// implement it, each answering in its own way (the mock answers the operations it has no
/// store for with fixed values), so `ImRepository` only has to pick one.
class ImFrontEnd {
public:
    virtual ~ImFrontEnd() = default;

    [[nodiscard]] virtual ImEventStreams &streams() = 0;

    // Sign-in.
    /// Starts the front end; true once it runs (the engine's start-up goes on after that).
    virtual QCoro::Task<bool> start() = 0;
    virtual QCoro::Task<bool> login(QString deviceId, QString signature, QString uid) = 0;
    /// Whether the front end is ready for use after `login`, within its own time limit.
    virtual QCoro::Task<bool> ensureLoginSuccess() = 0;
    virtual QCoro::Task<bool> logout() = 0;

    // Messages.
    virtual QCoro::Task<bool> sendMessage(Message message, std::optional<Message> replyMessage) = 0;
    virtual QCoro::Task<bool> resendMessage(Message message) = 0;
    virtual QCoro::Task<bool> deleteMessage(Message message) = 0;
    virtual QCoro::Task<bool> recallMessage(Message message) = 0;
    virtual QCoro::Task<std::optional<Message>> getMessageById(QString areaId, QString channelId, QString messageId) = 0;
    /// Every message of the page, deleted and recalled ones included.
    virtual QCoro::Task<QList<Message>> getMessagesByAnchor(QString channelId, QString anchorId, QString areaId,
                                                            int count) = 0;
    virtual QCoro::Task<QList<Message>> getMessagesBetweenIds(QString endMessageId, QString channelId,
                                                              QString startMessageId) = 0;
    virtual QCoro::Task<std::optional<Message>> getLatestMessage(QString channelId, QString areaId) = 0;
    virtual QCoro::Task<bool> checkLatestMessage(QString messageId, QString sessionId) = 0;

    // Read marks and counts.
    virtual QCoro::Task<> setLastReadMessageID(QString areaId, QString messageId, QString channelId) = 0;
    virtual QCoro::Task<std::optional<int>> getUnreadMessageCount(QString channelId, QString areaId) = 0;
    virtual QCoro::Task<bool> getAreaHasUnreadMessage(QString areaId) = 0;
    virtual QCoro::Task<QList<ChannelMentionCount>> getChannelMentionUnreadCountByChannelFromLocal(QString channelId) = 0;
    virtual QCoro::Task<QList<ChannelMentionCount>> getChannelMentionUnreadCountFromLocal(QString areaId) = 0;
    virtual QCoro::Task<QList<ChannelMentionCount>> getChannelMentionUnreadCountFromRemote(QString areaId) = 0;
    virtual QCoro::Task<AreaMentionCount> getSingleAreaMentionUnreadCountFromRemote(QString areaId) = 0;
    virtual QCoro::Task<QList<AreaMentionCount>> getAreaMentionUnreadCountFromLocal() = 0;
    virtual QCoro::Task<QList<AreaMentionCount>> getAreaMentionUnreadCountFromRemote() = 0;

    // Reactions and pinned messages.
    virtual void setReaction(const QString &emoji, bool isReply, const QString &messageId) = 0;
    virtual QCoro::Task<QStringList> getReactionReplyPersons(QString emoji, QString messageId) = 0;
    virtual QCoro::Task<bool> getTopMessageBarStatus(QString sessionId) = 0;
    virtual QCoro::Task<QList<Message>> getTopMessages(QString areaId, QString sessionId) = 0;
    virtual QCoro::Task<bool> toggleTopMessage(bool isTop, QString messageId) = 0;

    // Attachments and stickers.
    /// Started, not awaited.
    virtual void tryDownloadMessageThumbnail(const Message &message) = 0;
    virtual QCoro::Task<bool> downloadMessage(Message message, QString savePath) = 0;
    virtual QCoro::Task<bool> checkAttachmentExists(Message message) = 0;
    virtual QCoro::Task<bool> cancelUpload(Message message) = 0;
    virtual QCoro::Task<bool> cancelDownload(Message message) = 0;
    /// Started, not awaited.
    virtual void fetchSticker(const Sticker &sticker) = 0;

    // Sessions and channels.
    virtual QCoro::Task<> enterSession(QString sessionId, QString areaId) = 0;
    virtual QCoro::Task<std::optional<QString>> addSession(QString target) = 0;
    virtual QCoro::Task<bool> removeSession(QString target) = 0;
    virtual QCoro::Task<bool> closeSessionVoice(QString target, bool mute) = 0;
    virtual QCoro::Task<QList<Session>> getSessionList() = 0;
    virtual QCoro::Task<bool> initChannelList(QString areaId) = 0;
    virtual QCoro::Task<> initChannelReadMessage(QString areaId) = 0;
    virtual QCoro::Task<> initChannelMessages(QString channelId) = 0;
};

} // namespace zeph
