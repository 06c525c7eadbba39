#pragma once

#include "data/sdk/repository/area_message.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace zeph {

class ImEventStreams;
class ImRepository;
struct MessageUnreadChanged;

/// The one owner of the engine's unread and mention counts of conversations. The engine's
/// unread event names the conversations whose counts changed, not the counts: the owner reads
/// each named count once and hands it to every holder that shows it, so the area's channel
/// list and the open timeline never ask the engine for the same change. UI thread only.
class UnreadCounts final : public QObject {
    Q_OBJECT

public:
    explicit UnreadCounts(ImRepository &repository);

    /// The owner shared by the holders alive now (made on first use, gone with its last holder).
    [[nodiscard]] static std::shared_ptr<UnreadCounts> shared(ImRepository &repository);

    /// Follows the unread event of the front end selected now; again after it changed.
    void follow();
    /// Reads these counts once, after the current turn: requests of one turn are joined, and a
    /// count asked for while it is being read is read once more afterwards.
    void refresh(const QString &areaId, const QStringList &unreadIds, const QStringList &mentionIds);
    /// The last unread count read of a conversation.
    [[nodiscard]] std::optional<int> unread(const QString &channelId) const;

Q_SIGNALS:
    void unreadCounted(const QString &areaId, const QString &channelId, int count);
    /// `counts` is never empty.
    void mentionsCounted(const QString &areaId, const QList<zeph::ChannelMentionCount> &counts);
    /// Every conversation of the area may have changed: holders refresh what they show.
    void wholeAreaChanged(const QString &areaId);

private:
    void onUnreadChanged(const MessageUnreadChanged &change);
    void schedule();
    void flush();
    QCoro::Task<> readUnread(QString areaId, QString channelId);
    QCoro::Task<> readMentions(QString areaId, QString channelId);

    ImRepository &m_repository;
    ImEventStreams *m_followed = nullptr;
    QMetaObject::Connection m_subscription;
    // The reads of one kind of count: asked for, running, and asked for again while running
    // (each channel -> area), so a conversation is read once at a time and once more after.
    struct Reads {
        QHash<QString, QString> pending;
        QSet<QString> running;
        QHash<QString, QString> again;
        /// Starts a read for each pending conversation not already being read.
        void start(const std::function<void(const QString &areaId, const QString &channelId)> &read);
        /// A read ended: whether the conversation was asked for again meanwhile (it is pending now).
        bool finish(const QString &channelId);
    };

    QHash<QString, int> m_unread;
    Reads m_unreadReads;
    Reads m_mentionReads;
    bool m_scheduled = false;
};

} // namespace zeph
