#pragma once

#include "data/sdk/repository/area_message.h"
#include "data/sdk/repository/im_event_streams.h"
#include "data/sdk/repository/im_front_end.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace zeph {

/// The one entry point of messaging for the rest of the application: sign-in of the engine,
/// paging, sending, recalling, read marks, counts, reactions, pinned messages, stickers,
/// direct-chat sessions and the event streams. Every call, sign-out included, chooses its front
/// end when it is made by the one rule of `usesMock`: the in-memory mock when
/// ZEPH_DEV_ENABLED_MOCK_IM is exactly "true", else the engine. Holds no state of its own.
/// UI thread only.
class ImRepository {
public:
    [[nodiscard]] static ImRepository &instance();

    /// Whether calls go to the mock now.
    [[nodiscard]] static bool usesMock();
    /// The front end selected now. Creating the engine front end may throw BridgeError.
    [[nodiscard]] static ImFrontEnd &frontEnd();

    /// The streams of the front end selected now; a subscriber stays on that front end for the
    /// life of its connection. Creating the engine front end may throw BridgeError.
    [[nodiscard]] ImEventStreams &streams();

    // Streams: each connects `onEvent` for as long as `context` lives (or until the returned
    // connection is disconnected). Nothing is replayed.
    using MessageHandler = std::function<void(const Message &)>;
    using PayloadHandler = std::function<void(const SocketPayload &)>;
    using TextHandler = std::function<void(const QString &)>;
    using FlagHandler = std::function<void(bool)>;
    QMetaObject::Connection areaEvent(QObject *context, PayloadHandler onEvent);
    QMetaObject::Connection personEvent(QObject *context, PayloadHandler onEvent);
    QMetaObject::Connection relationshipEvent(QObject *context, PayloadHandler onEvent);
    QMetaObject::Connection accountEvent(QObject *context, PayloadHandler onEvent);
    QMetaObject::Connection networkStateChanged(QObject *context, std::function<void(const NetworkChangedEvent &)> onEvent);
    QMetaObject::Connection messagesComing(QObject *context, MessageHandler onEvent);
    QMetaObject::Connection messageStatusChanged(QObject *context, MessageHandler onEvent);
    QMetaObject::Connection messagesListChanged(QObject *context, MessageHandler onEvent);
    QMetaObject::Connection attachmentStatusChanged(QObject *context, MessageHandler onEvent);
    QMetaObject::Connection messageTrackEvent(QObject *context, MessageHandler onEvent);
    QMetaObject::Connection areaMessageComing(QObject *context, std::function<void(const AreaMessage &)> onEvent);
    QMetaObject::Connection messageUnreadChanged(QObject *context, std::function<void(const MessageUnreadChanged &)> onEvent);
    QMetaObject::Connection stickerChanged(QObject *context, std::function<void(const Sticker &)> onEvent);
    QMetaObject::Connection sessionListChanged(QObject *context, FlagHandler onEvent);
    QMetaObject::Connection playSessionSound(QObject *context, FlagHandler onEvent);
    QMetaObject::Connection sessionReady(QObject *context, TextHandler onEvent);
    QMetaObject::Connection topMessageStateChanged(QObject *context, TextHandler onEvent);
    QMetaObject::Connection dataBaseStatusChanged(QObject *context, TextHandler onEvent);

    // Sign-in.
    /// Engine: starts the engine's start-up and completes with true at once.
    QCoro::Task<bool> init();
    QCoro::Task<bool> login(QString deviceId, QString signature, QString uid);
    /// Engine: true once the connection is up, false when it is not up within 3 s.
    QCoro::Task<bool> ensureLoginSuccess();
    QCoro::Task<bool> logout();

    // Messages.
    /// True once handed over; the outcome arrives on `messageStatusChanged` (or, for a send
    /// that never reached the engine, as a failed message on `messagesComing`).
    QCoro::Task<bool> sendMessage(Message message, std::optional<Message> replyMessage = std::nullopt);
    QCoro::Task<bool> resendMessage(Message message);
    QCoro::Task<bool> deleteMessage(Message message);
    QCoro::Task<bool> recallMessage(Message message);
    QCoro::Task<std::optional<Message>> getMessageById(QString areaId, QString channelId, QString messageId);
    /// count < 0: up to |count| before the anchor; > 0: after it; 0: none. Oldest first;
    /// deleted and recalled messages are left out.
    QCoro::Task<QList<Message>> getMessagesByAnchor(QString channelId, QString anchorId, QString areaId, int count);
    QCoro::Task<QList<Message>> getMessagesBetweenIds(QString endMessageId, QString channelId, QString startMessageId);
    QCoro::Task<std::optional<Message>> getLatestMessage(QString channelId, QString areaId);
    QCoro::Task<bool> checkLatestMessage(QString messageId, QString sessionId);

    // Read marks and counts.
    /// Started, not awaited.
    void setLastReadMessageID(const QString &areaId, const QString &messageId, const QString &channelId);
    QCoro::Task<std::optional<int>> getUnreadMessageCount(QString channelId, QString areaId = {});
    QCoro::Task<bool> getAreaHasUnreadMessage(QString areaId);
    QCoro::Task<QList<ChannelMentionCount>> getChannelMentionUnreadCountByChannelFromLocal(QString channelId);
    QCoro::Task<QList<ChannelMentionCount>> getChannelMentionUnreadCountFromLocal(QString areaId);
    QCoro::Task<QList<ChannelMentionCount>> getChannelMentionUnreadCountFromRemote(QString areaId);
    QCoro::Task<AreaMentionCount> getSingleAreaMentionUnreadCountFromRemote(QString areaId);
    QCoro::Task<QList<AreaMentionCount>> getAreaMentionUnreadCountFromLocal();
    QCoro::Task<QList<AreaMentionCount>> getAreaMentionUnreadCountFromRemote();

    // Reactions and pinned messages.
    /// Started, not awaited.
    void setReaction(const QString &emoji, bool isReply, const QString &messageId);
    QCoro::Task<QStringList> getReactionReplyPersons(QString emoji, QString messageId);
    QCoro::Task<bool> getTopMessageBarStatus(QString sessionId);
    QCoro::Task<QList<Message>> getTopMessages(QString areaId, QString sessionId);
    QCoro::Task<bool> toggleTopMessage(bool isTop, QString messageId);
    /// Always the engine.
    QCoro::Task<bool> toggleTopMessageBar(QString sessionId);

    // Attachments and stickers.
    QCoro::Task<> tryDownloadMessageThumbnail(Message message);
    QCoro::Task<bool> downloadMessage(Message message, QString savePath);
    QCoro::Task<bool> checkAttachmentExists(Message message);
    QCoro::Task<bool> cancelUpload(Message message);
    QCoro::Task<bool> cancelDownload(Message message);
    QCoro::Task<> fetchSticker(Sticker sticker);

    // Sessions and channels.
    QCoro::Task<> enterSession(QString sessionId, QString areaId);
    QCoro::Task<std::optional<QString>> addSession(QString target);
    /// Always the engine.
    QCoro::Task<std::optional<QString>> requestSession(QString target);
    QCoro::Task<bool> removeSession(QString target);
    QCoro::Task<bool> closeSessionVoice(QString target, bool mute);
    QCoro::Task<QList<Session>> getSessionList();
    QCoro::Task<bool> initChannelList(QString areaId);
    QCoro::Task<> initChannelReadMessage(QString areaId);
    QCoro::Task<> initChannelMessages(QString channelId);

private:
    ImRepository() = default;
};

} // namespace zeph
