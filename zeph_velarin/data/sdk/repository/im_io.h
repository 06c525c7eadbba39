#pragma once

#include "data/sdk/im/corvane_impl.h"
#include "data/sdk/im/im_assembler_mixin.h"
#include "data/sdk/repository/area_message.h"
#include "data/sdk/repository/im_event_streams.h"
#include "data/sdk/repository/im_front_end.h"
#include "data/sdk/repository/im_stream_mixin.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace zeph {

class WebsocketService;

/// The engine front end: drives the native messaging library, republishes what it pushes as
/// application records on the streams, signs the engine in and out, and offers the messaging
/// operations. Everything runs on the UI thread.
class IM final : public ImEventStreams, public ImFrontEnd, public ImStreamMixin, public ImAssemblerMixin {
    Q_OBJECT

public:
    /// The process-wide front end, created on first use; creating it opens the native library.
    /// Throws BridgeError when the library cannot be opened (the next call tries again).
    [[nodiscard]] static IM &instance();

    [[nodiscard]] CorvaneImpl &sdk() { return *m_sdk; }
    [[nodiscard]] bool databaseReady() const { return m_databaseReady; }

    [[nodiscard]] ImEventStreams &streams() override { return *this; }

    /// Opens every engine stream (cancelling the previous subscriptions) and starts the engine,
    /// waiting for it at most 1 s. Never fails: errors are logged and reported.
    QCoro::Task<> init();
    /// Starts `init` and completes with true at once; the start-up reports its own failures.
    QCoro::Task<bool> start() override;
    /// Hands the credentials and addresses to the engine and starts its connection.
    QCoro::Task<bool> login(QString deviceId, QString signature, QString uid) override;
    /// True once the connection is up, false when it is not up within 3 s.
    QCoro::Task<bool> ensureLoginSuccess() override;
    QCoro::Task<bool> logout() override;
    /// How a wait for the connection ended.
    enum class ConnectionWait { connected, timedOut, gone };
    /// Connected at the first connected network event; timed out when none comes within
    /// `limit`; gone when this object was deleted meanwhile.
    QCoro::Task<ConnectionWait> waitForConnection(std::chrono::milliseconds limit);

    // Messages.
    /// Starts the send of the message's kind and completes with true at once; the outcome
    /// arrives on the status stream. A send that fails before reaching the engine is reported
    /// and its message published on `messageComing` as failed.
    QCoro::Task<bool> sendMessage(Message message, std::optional<Message> replyMessage = std::nullopt) override;
    QCoro::Task<bool> resendMessage(Message message) override;
    QCoro::Task<bool> deleteMessage(Message message) override;
    QCoro::Task<bool> recallMessage(Message message) override;
    QCoro::Task<std::optional<Message>> getMessageById(QString areaId, QString channelId, QString messageId) override;
    /// count < 0: messages before the anchor; > 0: after it; 0: none. Oldest first.
    QCoro::Task<QList<Message>> getMessagesByAnchor(QString channelId, QString anchorId, QString areaId, int count) override;
    QCoro::Task<QList<Message>> getMessagesBetweenIds(QString endMessageId, QString channelId, QString startMessageId) override;
    QCoro::Task<std::optional<Message>> getLatestMessage(QString channelId, QString areaId) override;
    QCoro::Task<bool> checkLatestMessage(QString messageId, QString sessionId) override;
    QCoro::Task<QList<Message>> getReplyMessages(const Message &message) override;

    // Read marks and counts.
    QCoro::Task<> setLastReadMessageID(QString areaId, QString messageId, QString channelId) override;
    /// Nothing until the engine's local store is ready.
    QCoro::Task<std::optional<int>> getUnreadMessageCount(QString channelId, QString areaId) override;
    /// Whether the area has unread messages; false until the local store is ready.
    QCoro::Task<bool> getUnreadMessageCountByAreaId(QString areaId);
    QCoro::Task<bool> getAreaHasUnreadMessage(QString areaId) override
    {
        return getUnreadMessageCountByAreaId(std::move(areaId));
    }
    QCoro::Task<QList<ChannelMentionCount>> getChannelMentionUnreadCountByChannelFromLocal(QString channelId) override;
    QCoro::Task<QList<ChannelMentionCount>> getChannelMentionUnreadCountFromLocal(QString areaId) override;
    QCoro::Task<QList<ChannelMentionCount>> getChannelMentionUnreadCountFromRemote(QString areaId) override;
    QCoro::Task<AreaMentionCount> getSingleAreaMentionUnreadCountFromRemote(QString areaId) override;
    QCoro::Task<QList<AreaMentionCount>> getAreaMentionUnreadCountFromLocal() override;
    QCoro::Task<QList<AreaMentionCount>> getAreaMentionUnreadCountFromRemote() override;

    // Reactions and pinned messages.
    void setReaction(const QString &emoji, bool isReply, const QString &messageId) override;
    QCoro::Task<QStringList> getReactionReplyPersons(QString emoji, QString messageId) override;
    QCoro::Task<bool> getTopMessageBarStatus(QString sessionId) override;
    QCoro::Task<QList<Message>> getTopMessages(QString areaId, QString sessionId) override;
    QCoro::Task<bool> toggleTopMessage(bool isTop, QString messageId) override;
    QCoro::Task<bool> toggleTopMessageBar(QString sessionId);

    // Attachments and stickers.
    QCoro::Task<bool> downloadMessage(Message message, QString savePath) override;
    void tryDownloadMessageThumbnail(const Message &message) override;
    QCoro::Task<bool> checkAttachmentExists(Message message) override;
    QCoro::Task<bool> cancelUploadMessage(Message message);
    QCoro::Task<bool> cancelDownloadMessage(Message message);
    QCoro::Task<bool> cancelUpload(Message message) override { return cancelUploadMessage(std::move(message)); }
    QCoro::Task<bool> cancelDownload(Message message) override { return cancelDownloadMessage(std::move(message)); }
    void fetchSticker(const Sticker &sticker, const Message &message) override;
    void fetchSticker(const Sticker &sticker) override;

    // Sessions and channels.
    QCoro::Task<> enterSession(QString sessionId, QString areaId) override;
    QCoro::Task<std::optional<QString>> addSession(QString target) override;
    QCoro::Task<bool> removeSession(QString target) override;
    QCoro::Task<bool> closeSessionVoice(QString target, bool mute) override;
    QCoro::Task<QList<Session>> getSessionList() override;
    QCoro::Task<bool> initChannelList(QString areaId) override;
    QCoro::Task<> initChannelReadMessage(QString areaId) override;
    QCoro::Task<> initChannelMessages(QString channelId) override;

    /// The front end's trace line (only with the IM toast or SDK log switch).
    void log(const QString &text) const;

private:
    IM();

    template <class E>
    void openEngineStream(const char *name, EngineStream<E> (CorvaneImpl::*create)(),
                          void (IM::*handler)(const E &), bool traced);
    void subscribeWebsocketPassthrough();
    void subscribeWebsocketSession();

    // Engine stream handlers.
    void onLog(const corvane::LogEvent &event);
    void onError(const corvane::ErrorEvent &event);
    void onToast(const corvane::ToastEvent &event);
    void onDataBaseStatus(const corvane::DataBaseStatusChanged &event);
    void onBaseEvent(const corvane::BaseEvent &event);
    void onStateChange(const corvane::StateChangeEvent &event);
    void onAreaMessageComing(const corvane::AreaMessageComing &event);
    void onMessageComing(const corvane::MessageComing &event);
    void onMessageStatusChanged(const corvane::MessageStatusChanged &event);
    void onMessageListChanged(const corvane::MessageListChanged &event);
    void onAttachmentStatusChanged(const corvane::AttachmentStatusChanged &event);
    void onSticker(const corvane::StickerEvent &event);
    void onSessionListChanged(const corvane::SessionListChanged &event);
    void onPlaySessionSound(const corvane::PlaySessionSound &event);
    void onSessionReady(const corvane::SessionReady &event);
    void onTopMessageStateChanged(const corvane::TopMessageStateChangedEvent &event);
    void onMessageTrack(const corvane::MessageTrackEvent &event);
    void onMessageUnreadChanged(const corvane::MessageUnreadChangedEvent &event);

    QCoro::Task<> handleStateChange(corvane::StateChangeEvent event);
    QCoro::Task<> handleMessageComing(corvane::Message message);
    QCoro::Task<> assembleAndPublish(corvane::Message message, void (ImEventStreams::*signal)(const Message &));
    QCoro::Task<QList<Message>> toAssembledList(QList<corvane::Message> messages, bool reversed, bool ensure);

    QCoro::Task<> sendByKind(QString target, Message message, std::optional<Message> replyMessage);
    QCoro::Task<corvane::Message> buildEngineMessage(QString target, Message message);
    QCoro::Task<bool> guardedSend(corvane::Message record, std::optional<QString> replyMessageId, Message original);
    QCoro::Task<QList<Message>> fetchReplies(QString areaId, QString channelId, QString messageId);
    void publishFailedLocally(const Message &message);

    std::unique_ptr<CorvaneImpl> m_sdk;
    WebsocketService *m_websocketService = nullptr;
    bool m_databaseReady = false;
    QHash<QString, int> m_streamFailures; // consecutive failures per engine stream
    quint64 m_generation = 0; // bumped by every init; stale stream re-openings are dropped
};

void reportDetachedFailure(std::exception_ptr error, const QString &what);

template <class T>
QCoro::Task<> runDetached(QCoro::Task<T> task, QString what)
{
    try {
        co_await std::move(task);
    } catch (...) {
        reportDetachedFailure(std::current_exception(), what);
    }
}

/// Starts `task` without waiting; a failure is reported under `what` rather than lost.
template <class T>
void startDetached(QCoro::Task<T> task, const QString &what)
{
    runDetached(std::move(task), what);
}

} // namespace zeph
