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
        m_pendingUnread.insert(id, areaId);
    }
    for (const QString &id : mentionIds) {
        m_pendingMentions.insert(id, areaId);
    }
    schedule();
}

void UnreadCounts::schedule()
{
    if (m_scheduled || (m_pendingUnread.isEmpty() && m_pendingMentions.isEmpty())) {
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
    for (auto it = m_pendingUnread.constBegin(); it != m_pendingUnread.constEnd(); ++it) {
        if (m_readingUnread.contains(it.key())) {
            m_unreadAgain.insert(it.key(), it.value());
        } else {
            m_readingUnread.insert(it.key());
            startDetached(readUnread(it.value(), it.key()), QStringLiteral("unread count"));
        }
    }
    m_pendingUnread.clear();
    for (auto it = m_pendingMentions.constBegin(); it != m_pendingMentions.constEnd(); ++it) {
        if (m_readingMentions.contains(it.key())) {
            m_mentionsAgain.insert(it.key(), it.value());
        } else {
            m_readingMentions.insert(it.key());
            startDetached(readMentions(it.value(), it.key()), QStringLiteral("mention count"));
        }
    }
    m_pendingMentions.clear();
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
            m_readingUnread.remove(channelId);
        }
        throw;
    }
    if (!self) {
        co_return;
    }
    m_readingUnread.remove(channelId);
    if (count) {
        m_unread.insert(channelId, *count);
        Q_EMIT unreadCounted(areaId, channelId, *count);
    }
    if (const auto again = m_unreadAgain.constFind(channelId); again != m_unreadAgain.constEnd()) {
        m_pendingUnread.insert(channelId, *again);
        m_unreadAgain.erase(again);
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
            m_readingMentions.remove(channelId);
        }
        throw;
    }
    if (!self) {
        co_return;
    }
    m_readingMentions.remove(channelId);
    if (!counts.isEmpty()) {
        Q_EMIT mentionsCounted(areaId, counts);
    }
    if (const auto again = m_mentionsAgain.constFind(channelId); again != m_mentionsAgain.constEnd()) {
        m_pendingMentions.insert(channelId, *again);
        m_mentionsAgain.erase(again);
        schedule();
    }
}

} // namespace zeph
