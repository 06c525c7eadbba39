#pragma once

#include "data/sdk/im/corvane_decoders.h"
#include "data/sdk/im/corvane_platform.h"
#include "data/sdk/im/corvane_records.h"
#include "data/sdk/im/engine_stream.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace zeph {

/// The engine operations of the native messaging library: one method per operation. Futures
/// start at once and complete with the library's answer (or fail with EngineError); streams
/// start when first listened to. Methods run on the UI thread.
class CorvaneImpl {
public:
    explicit CorvaneImpl(std::unique_ptr<CorvanePlatform> platform);

    [[nodiscard]] CorvanePlatform &platform() { return *m_platform; }
    /// Every operation's description, in declaration order (67).
    static QList<const EngineTaskMeta *> operationMetas();

    QCoro::Task<void> init(bool enableLog);
    QCoro::Task<void> startConnect(bool enable);
    QCoro::Task<QString> setLoginInfo(const QString &deviceId, const QString &person, const QString &signature);
    QCoro::Task<bool> setServerAddress(const QString &goServerAddress, const QString &socketServerAddress);
    QCoro::Task<void> socketLogout(bool enable);
    QCoro::Task<bool> setLastReadMessageId(const QString &messageId, const std::optional<QString> &areaId);
    QCoro::Task<qint32> getUnreadMessageCount(const std::optional<QString> &areaId, const QString &channelId);
    QCoro::Task<void> initChannelReadMessage(const std::optional<QString> &areaId);
    QCoro::Task<qint32> getAreaUnreadMessageCount(const QString &areaId);
    QCoro::Task<bool> sendMessage(const corvane::Message &message, const std::optional<QString> &optReferencedId);
    QCoro::Task<bool> recallMessage(const QString &id);
    QCoro::Task<bool> deleteMessage(const QString &id);
    QCoro::Task<QList<corvane::Message>> getLatestMessageList(const QString &channel, quint64 size, const std::optional<QString> &areaId);
    QCoro::Task<QList<corvane::Message>> getBeforeMessageList(const QString &channel, const QString &id, quint64 size, const std::optional<QString> &areaId);
    QCoro::Task<QList<corvane::Message>> getAfterMessageList(const QString &channel, const QString &id, qint32 size, const std::optional<QString> &areaId);
    QCoro::Task<QList<corvane::Message>> getMessagesBetweenIds(const QString &channelId, const QString &startMessageId, const QString &endMessageId);
    QCoro::Task<QList<corvane::Message>> getMessageById(const QString &id);
    QCoro::Task<bool> checkLatestMessage(const QString &sessionId, const QString &messageId);
    QCoro::Task<bool> setSandboxPath(const QString &path);
    QCoro::Task<void> downloadMessageAttachment(const QString &id, const QString &attachmentType, const std::optional<QString> &savePath, const std::optional<QString> &imageParam);
    QCoro::Task<bool> checkAttachmentExists(const QString &id, const QString &attachmentType);
    QCoro::Task<void> fetchSticker(const std::optional<QString> &msgId, const QString &stickerId, const QString &fileKey, bool animated);
    QCoro::Task<bool> cancelUpload(const QString &messageId);
    QCoro::Task<bool> cancelDownload(const QString &messageId);
    QCoro::Task<bool> sendAck(const QString &ackId, bool result);
    QCoro::Task<QList<corvane::Session>> getSessionList();
    QCoro::Task<bool> initChannelList(const QString &areaId);
    QCoro::Task<bool> closeSessionVoice(const QString &target, bool mute);
    QCoro::Task<std::optional<QString>> addSession(const QString &target);
    QCoro::Task<bool> removeSession(const QString &target);
    QCoro::Task<void> enterSession(const std::optional<QString> &areaId, const QString &sessionId);
    EngineStream<corvane::LogEvent> createLogStream();
    EngineStream<corvane::MessageStatusChanged> createMessageStatusChanged();
    EngineStream<corvane::MessageComing> createMessageComing();
    EngineStream<corvane::MessageListChanged> createMessageListChanged();
    EngineStream<corvane::AttachmentStatusChanged> createAttachmentStatusChanged();
    EngineStream<corvane::BaseEvent> createBaseStream();
    EngineStream<corvane::ToastEvent> createToastStream();
    EngineStream<corvane::StickerEvent> createStickerChangeStream();
    EngineStream<corvane::StateChangeEvent> createStateChangeStream();
    EngineStream<corvane::AreaMessageComing> createAreaMessageComing();
    EngineStream<corvane::DataBaseStatusChanged> createDataBaseStatusChangeStream();
    EngineStream<corvane::SessionListChanged> createSessionListChanged();
    EngineStream<corvane::PlaySessionSound> createPlaySessionSound();
    EngineStream<corvane::SessionReady> createSessionReady();
    EngineStream<corvane::TopMessageStateChangedEvent> createTopMessageStateChangedStream();
    EngineStream<corvane::MessageUnreadChangedEvent> createMessageUnreadChangedStream();
    EngineStream<corvane::ErrorEvent> createErrorStream();
    EngineStream<corvane::MessageTrackEvent> createMessageTrackStream();
    QCoro::Task<qint64> getConnectingNetworkTime();
    QCoro::Task<qint64> getConnectedNetworkTime();
    QCoro::Task<void> handleSocketReconnect();
    QCoro::Task<QList<corvane::AreaMentionUnreadCount>> getAreaMentionUnreadCountFromRemote();
    QCoro::Task<QList<corvane::AreaMentionUnreadCount>> getAreaMentionUnreadCountFromLocal();
    QCoro::Task<std::optional<corvane::AreaMentionUnreadCount>> getSingleAreaMentionUnreadCountFromRemote(const QString &area);
    QCoro::Task<QList<corvane::ChannelMentionUnreadCount>> getChannelMentionUnreadCountByAreaFromRemote(const QString &area);
    QCoro::Task<QList<corvane::ChannelMentionUnreadCount>> getChannelMentionUnreadCountByAreaFromLocal(const QString &area);
    QCoro::Task<std::optional<corvane::ChannelMentionUnreadCount>> getChannelMentionUnreadCountByChannelFromLocal(const QString &channel);
    QCoro::Task<QList<corvane::Message>> getTopMessageList(const QString &areaId, const QString &sessionId);
    QCoro::Task<void> toggleTopMessage(const QString &messageId, bool isTop);
    QCoro::Task<void> toggleTopMessageBar(const QString &sessionId, bool isEnabled);
    QCoro::Task<bool> isTopMessageBarEnabled(const QString &sessionId);
    QCoro::Task<void> setReaction(const QString &messageId, const QString &emoji, bool isReply);
    QCoro::Task<QStringList> getReactionReplyPersons(const QString &messageId, const QString &emoji, qint32 page, qint32 pageSize);
    QCoro::Task<QList<corvane::Message>> fetchBulkReferencedMessages(const std::optional<QString> &optAreaId, const QString &channelId, const QStringList &clientMessageIds);
    QCoro::Task<void> processWebsocketEvent(quint8 packageType, const QString &content);
    QCoro::Task<void> processWebsocketReconnection(bool isReconnected);

private:
    std::unique_ptr<CorvanePlatform> m_platform;
};

} // namespace zeph
