#pragma once

#include "data/sdk/repository/area_message.h"
#include "data/sdk/repository/im_event_streams.h"

#include <QHash>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph::mock {

/// The in-memory messaging front end used instead of the engine when ZEPH_DEV_ENABLED_MOCK_IM is
/// "true": keeps the messages sent in this run per channel, answers reads from them, echoes
/// each send on the same streams as the engine front end and plays a short scripted sequence
/// of status and attachment changes per kind. Touches neither the network nor the disk.
class IM final : public ImEventStreams {
    Q_OBJECT

public:
    [[nodiscard]] static IM &instance();

    QCoro::Task<bool> init();
    QCoro::Task<bool> login();
    /// True at once; the per-kind echo and its scripted steps run on.
    QCoro::Task<bool> sendMessage(Message message);
    /// Moves the stored message to the end of its channel; fails when it is not stored.
    QCoro::Task<bool> resendMessage(Message message);
    /// Removes the stored message; fails when it is not stored.
    QCoro::Task<bool> deleteMessage(Message message);
    QCoro::Task<bool> revokeMessage(Message message);
    QCoro::Task<std::optional<Message>> getMessageById(QString channelId, QString messageId);
    QCoro::Task<std::optional<Message>> getLatestMessage(QString channelId);
    QCoro::Task<std::optional<Message>> getLastReadMessage(QString channelId);
    QCoro::Task<int> getUnreadMessageCount(QString channelId);
    /// The read mark only moves forward.
    QCoro::Task<> setLastReadMessageID(QString areaId, QString messageId, QString channelId);
    /// Nothing when the channel or the anchor is unknown; the anchor itself is never included.
    QCoro::Task<std::optional<QList<Message>>> getMessagesByAnchor(QString channelId, QString anchorId, int count);
    QCoro::Task<bool> downloadMessage(Message message);
    QCoro::Task<bool> cancelDownloadMessage(Message message);
    QCoro::Task<bool> checkAttachmentExists(Message message);
    QCoro::Task<QList<Message>> getTopMessages();
    QCoro::Task<QList<ChannelMentionCount>> getChannelMentionUnreadCountFromLocal();
    QCoro::Task<AreaMentionCount> getSingleAreaMentionUnreadCountFromRemote();
    QCoro::Task<QList<AreaMentionCount>> getAreaMentionUnreadCountFromLocal();
    QCoro::Task<bool> getAreaUnreadMessageOrNot();
    QCoro::Task<bool> closeSessionVoice(QString target, bool mute);
    QCoro::Task<QString> addSession(QString target);
    QCoro::Task<QList<Session>> getSessionList();
    void log(const QString &text) const;

    /// The stored messages of a channel, oldest first.
    [[nodiscard]] QList<Message> storedMessages(const QString &channelId) const { return m_store.value(channelId); }

private:
    IM() = default;

    void sendByKind(const QString &channelId, const Message &message);
    /// Schedules one scripted step: replaces the stored copy `id` by `change(copy)` with a fresh
    /// refresh time and publishes `published` on `signal`.
    using Change = std::function<std::optional<Message>(const Message &stored)>;
    void scheduleStep(std::chrono::milliseconds after, const QString &channelId, const QString &id, Change change,
                      const Message &published, void (ImEventStreams::*signal)(const Message &));
    bool applyStep(const QString &channelId, const QString &id, const Change &change);
    void scheduleAudioProgress(const QString &channelId, const QString &id, const Message &published);
    [[nodiscard]] static QString newId();
    [[nodiscard]] int indexOf(const QString &channelId, const QString &id) const;

    QHash<QString, QList<Message>> m_store;
    QHash<QString, QString> m_readMarks;
};

} // namespace zeph::mock
