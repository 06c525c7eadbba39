#pragma once

#include "data/sdk/repository/area_message.h"
#include "data/sdk/repository/im_event_streams.h"
#include "data/sdk/repository/im_front_end.h"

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
class IM final : public ImEventStreams, public ImFrontEnd {
    Q_OBJECT

public:
    [[nodiscard]] static IM &instance();

    QCoro::Task<bool> init();
    QCoro::Task<bool> login();
    /// True at once; the per-kind echo and its scripted steps run on.
    QCoro::Task<bool> sendMessage(Message message);
    /// Moves the stored message to the end of its channel; fails when it is not stored.
    QCoro::Task<bool> resendMessage(Message message) override;
    /// Removes the stored message; fails when it is not stored.
    QCoro::Task<bool> deleteMessage(Message message) override;
    QCoro::Task<bool> revokeMessage(Message message);
    QCoro::Task<std::optional<Message>> getMessageById(QString channelId, QString messageId);
    QCoro::Task<std::optional<Message>> getLatestMessage(QString channelId);
    QCoro::Task<std::optional<Message>> getLastReadMessage(QString channelId);
    QCoro::Task<int> getUnreadMessageCount(QString channelId);
    /// The read mark only moves forward.
    QCoro::Task<> setLastReadMessageID(QString areaId, QString messageId, QString channelId) override;
    /// Nothing when the channel or the anchor is unknown; the anchor itself is never included.
    QCoro::Task<std::optional<QList<Message>>> getMessagesByAnchor(QString channelId, QString anchorId, int count);
    QCoro::Task<bool> downloadMessage(Message message);
    QCoro::Task<bool> cancelDownloadMessage(Message message);
    QCoro::Task<bool> checkAttachmentExists(Message message) override;
    QCoro::Task<QList<Message>> getTopMessages();
    QCoro::Task<QList<ChannelMentionCount>> getChannelMentionUnreadCountFromLocal();
    QCoro::Task<AreaMentionCount> getSingleAreaMentionUnreadCountFromRemote();
    QCoro::Task<QList<AreaMentionCount>> getAreaMentionUnreadCountFromLocal() override;
    QCoro::Task<bool> getAreaUnreadMessageOrNot();
    QCoro::Task<bool> closeSessionVoice(QString target, bool mute) override;
    /// Always "fake-" and the target.
    QCoro::Task<std::optional<QString>> addSession(QString target) override;
    QCoro::Task<QList<Session>> getSessionList() override;
    void log(const QString &text) const;

    // The facade's operations: the ones above under the facade's names, and fixed answers for
    // what the mock keeps no state of.
    [[nodiscard]] ImEventStreams &streams() override { return *this; }
    QCoro::Task<bool> start() override { return init(); }
    QCoro::Task<bool> login(QString, QString, QString) override { return login(); }
    /// True after a settling second.
    QCoro::Task<bool> ensureLoginSuccess() override;
    /// Starts the mock again.
    QCoro::Task<bool> logout() override;
    QCoro::Task<bool> sendMessage(Message message, std::optional<Message>) override
    {
        return sendMessage(std::move(message));
    }
    QCoro::Task<bool> recallMessage(Message message) override { return revokeMessage(std::move(message)); }
    QCoro::Task<std::optional<Message>> getMessageById(QString, QString channelId, QString messageId) override
    {
        return getMessageById(std::move(channelId), std::move(messageId));
    }
    /// Empty when the channel or the anchor is unknown.
    QCoro::Task<QList<Message>> getMessagesByAnchor(QString channelId, QString anchorId, QString areaId,
                                                    int count) override;
    QCoro::Task<QList<Message>> getMessagesBetweenIds(QString, QString, QString) override;
    QCoro::Task<std::optional<Message>> getLatestMessage(QString channelId, QString) override
    {
        return getLatestMessage(std::move(channelId));
    }
    QCoro::Task<bool> checkLatestMessage(QString, QString) override;
    QCoro::Task<std::optional<int>> getUnreadMessageCount(QString channelId, QString areaId) override;
    QCoro::Task<bool> getAreaHasUnreadMessage(QString) override { return getAreaUnreadMessageOrNot(); }
    QCoro::Task<QList<ChannelMentionCount>> getChannelMentionUnreadCountByChannelFromLocal(QString) override
    {
        return getChannelMentionUnreadCountFromLocal();
    }
    QCoro::Task<QList<ChannelMentionCount>> getChannelMentionUnreadCountFromLocal(QString) override
    {
        return getChannelMentionUnreadCountFromLocal();
    }
    QCoro::Task<QList<ChannelMentionCount>> getChannelMentionUnreadCountFromRemote(QString) override
    {
        return getChannelMentionUnreadCountFromLocal();
    }
    QCoro::Task<AreaMentionCount> getSingleAreaMentionUnreadCountFromRemote(QString) override
    {
        return getSingleAreaMentionUnreadCountFromRemote();
    }
    QCoro::Task<QList<AreaMentionCount>> getAreaMentionUnreadCountFromRemote() override
    {
        return getAreaMentionUnreadCountFromLocal();
    }
    void setReaction(const QString &, bool, const QString &) override {}
    QCoro::Task<QStringList> getReactionReplyPersons(QString, QString) override;
    QCoro::Task<bool> getTopMessageBarStatus(QString) override;
    QCoro::Task<QList<Message>> getTopMessages(QString, QString) override { return getTopMessages(); }
    QCoro::Task<bool> toggleTopMessage(bool, QString) override;
    void tryDownloadMessageThumbnail(const Message &) override {}
    QCoro::Task<bool> downloadMessage(Message message, QString) override { return downloadMessage(std::move(message)); }
    QCoro::Task<bool> cancelUpload(Message message) override { return cancelDownloadMessage(std::move(message)); }
    QCoro::Task<bool> cancelDownload(Message message) override { return cancelDownloadMessage(std::move(message)); }
    /// Only says that the mock has no stickers.
    void fetchSticker(const Sticker &) override;
    QCoro::Task<> enterSession(QString, QString) override;
    QCoro::Task<bool> removeSession(QString) override;
    QCoro::Task<bool> initChannelList(QString) override;
    QCoro::Task<> initChannelReadMessage(QString) override;
    QCoro::Task<> initChannelMessages(QString) override;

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
