#include "logic/bloc/chatting/unread_counts.h"

#include "data/models/session.h"
#include "data/sdk/repository/im_io.h"
#include "data/sdk/repository/im_repository.h"

#include <QPointer>
#include <QTimer>

namespace zeph {

UnreadCounts::UnreadCounts(ImRepository &repository) : m_repository(repository) {}

std::shared_ptr<UnreadCounts> UnreadCounts::shared(ImRepository &repository)
{
    static std::weak_ptr<UnreadCounts> current;
    std::shared_ptr<UnreadCounts> owner = current.lock();
    if (owner && &owner->m_repository == &repository) {
        return owner;
    }
    owner = std::make_shared<UnreadCounts>(repository);
    current = owner;
    return owner;
}

void UnreadCounts::follow()
{
    ImEventStreams *streams = &m_repository.streams();
    if (streams == m_followed) {
        return;
    }
    QObject::disconnect(m_subscription);
    m_followed = streams;
    m_subscription = m_repository.messageUnreadChanged(this, [this](const MessageUnreadChanged &change) {
        onUnreadChanged(change);
    });
}

std::optional<int> UnreadCounts::unread(const QString &channelId) const
{
    const auto found = m_unread.constFind(channelId);
    return found == m_unread.constEnd() ? std::nullopt : std::optional<int>(*found);
}

void UnreadCounts::onUnreadChanged(const MessageUnreadChanged &change)
{
    if (change.all) {
        Q_EMIT wholeAreaChanged(change.areaId);
        return;
    }
    // A conversation named for its mentions only is counted too: the timeline showing it
    // follows either list.
    QStringList unread = change.unreadIds;
    for (const QString &id : change.mentionIds) {
        if (!unread.contains(id)) {
            unread.append(id);
        }
    }
    refresh(change.areaId, unread, change.mentionIds);
}

void UnreadCounts::refresh(const QString &areaId, const QStringList &unreadIds, const QStringList &mentionIds)
{
    for (const QString &id : unreadIds) {
        m_unreadReads.pending.insert(id, areaId);
    }
    for (const QString &id : mentionIds) {
        m_mentionReads.pending.insert(id, areaId);
    }
    schedule();
}

void UnreadCounts::schedule()
{
    if (m_scheduled || (m_unreadReads.pending.isEmpty() && m_mentionReads.pending.isEmpty())) {
        return;
    }
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        flush();
    });
}

void UnreadCounts::flush()
{
    m_unreadReads.start([this](const QString &areaId, const QString &channelId) {
        startDetached(readUnread(areaId, channelId), QStringLiteral("unread count"));
    });
    m_mentionReads.start([this](const QString &areaId, const QString &channelId) {
        startDetached(readMentions(areaId, channelId), QStringLiteral("mention count"));
    });
}

void UnreadCounts::Reads::start(const std::function<void(const QString &, const QString &)> &read)
{
    for (auto it = pending.constBegin(); it != pending.constEnd(); ++it) {
        if (running.contains(it.key())) {
            again.insert(it.key(), it.value());
        } else {
            running.insert(it.key());
            read(it.value(), it.key());
        }
    }
    pending.clear();
}

bool UnreadCounts::Reads::finish(const QString &channelId)
{
    running.remove(channelId);
    const auto asked = again.constFind(channelId);
    if (asked == again.constEnd()) {
        return false;
    }
    pending.insert(channelId, *asked);
    again.erase(asked);
    return true;
}

QCoro::Task<> UnreadCounts::readUnread(QString areaId, QString channelId)
{
    const QPointer<UnreadCounts> self(this);
    std::optional<int> count;
    try {
        auto reading = m_repository.getUnreadMessageCount(channelId, areaId);
        count = co_await std::move(reading);
    } catch (...) {
        if (self) {
            m_unreadReads.running.remove(channelId);
        }
        throw;
    }
    if (!self) {
        co_return;
    }
    if (count) {
        m_unread.insert(channelId, *count);
        Q_EMIT unreadCounted(areaId, channelId, *count);
    }
    if (m_unreadReads.finish(channelId)) {
        schedule();
    }
}

QCoro::Task<> UnreadCounts::readMentions(QString areaId, QString channelId)
{
    const QPointer<UnreadCounts> self(this);
    QList<ChannelMentionCount> counts;
    try {
        auto reading = m_repository.getChannelMentionUnreadCountByChannelFromLocal(channelId);
        counts = co_await std::move(reading);
    } catch (...) {
        if (self) {
            m_mentionReads.running.remove(channelId);
        }
        throw;
    }
    if (!self) {
        co_return;
    }
    if (!counts.isEmpty()) {
        Q_EMIT mentionsCounted(areaId, counts);
    }
    if (m_mentionReads.finish(channelId)) {
        schedule();
    }
}

} // namespace zeph
