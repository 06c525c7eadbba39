#pragma once

#include "data/models/message.h"
#include "data/models/user.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace zeph {

class EmojiDataProvider;
class UserDataProvider;

using UserPtr = std::shared_ptr<const User>;

/// The uids a row of `message` shows besides the message: its sender, the members its text
/// mentions, and the quoted message's sender and mentions; each once, in that order.
[[nodiscard]] QStringList timelinePeopleOf(const Message &message);

/// Whether a row draws two records of one person alike (name, badges, VIP, avatar).
[[nodiscard]] bool sameInTimeline(const UserPtr &a, const UserPtr &b);

/// The people of a timeline window as its holder resolved them, by uid (bots too): a null
/// record stands for someone asked for and not known yet. With them the signed-in uid (mention
/// pills) and the emoji table (a text that is one emoji). A value: copies share the table.
class TimelinePeople {
public:
    TimelinePeople() = default;
    TimelinePeople(QString selfUid, const EmojiDataProvider *emojis);

    [[nodiscard]] bool holds(const QString &uid) const { return m_users && m_users->contains(uid); }
    [[nodiscard]] UserPtr user(const QString &uid) const { return m_users ? m_users->value(uid) : nullptr; }
    [[nodiscard]] const QString &selfUid() const { return m_self; }
    [[nodiscard]] const EmojiDataProvider *emojis() const { return m_emojis; }
    [[nodiscard]] qsizetype size() const { return m_users ? m_users->size() : 0; }

    /// A copy that also holds these records (replacing held ones of the same uid).
    [[nodiscard]] TimelinePeople with(const QHash<QString, UserPtr> &records) const;

    /// Reads the people of `messages` this table does not hold yet from the cache (never a
    /// fetch); `unknown` gets the ids the cache does not know, for the caller to fetch.
    [[nodiscard]] TimelinePeople resolved(const QList<Message> &messages, const UserDataProvider &users,
                                          QList<UserId> *unknown = nullptr) const;

    /// Equal when they share one table (a change always makes a new one).
    friend bool operator==(const TimelinePeople &a, const TimelinePeople &b)
    {
        return a.m_users == b.m_users && a.m_self == b.m_self && a.m_emojis == b.m_emojis;
    }

private:
    std::shared_ptr<const QHash<QString, UserPtr>> m_users;
    QString m_self;
    const EmojiDataProvider *m_emojis = nullptr;
};

/// What one row shows that does not come from its message: the records of its people as the
/// timeline holds them (null while unknown), the signed-in uid and the emoji table. Two items
/// are equal when they hold the same records, so a row rebound with an equal item does nothing.
class TimelineItem {
public:
    TimelineItem() = default;
    /// The item of `message` out of the window's people.
    static TimelineItem of(const Message &message, const TimelinePeople &people);
    /// The item of `message` with the given records (rows outside a timeline, tests).
    static TimelineItem of(const Message &message, const std::function<UserPtr(const Message &, const QString &uid)> &record,
                           QString selfUid = {}, const EmojiDataProvider *emojis = nullptr);

    /// Built for a message (false for the empty item of a row bound without one).
    [[nodiscard]] bool isSet() const { return m_set; }
    /// The sender's record (a bot's robot record); null while unknown.
    [[nodiscard]] UserPtr sender() const { return record(m_sender); }
    [[nodiscard]] UserPtr record(const QString &uid) const;
    /// The person's name while known.
    [[nodiscard]] std::optional<QString> nameOf(const QString &uid) const;
    [[nodiscard]] std::function<std::optional<QString>(const QString &)> nameLookup() const;
    [[nodiscard]] const QString &selfUid() const { return m_self; }
    [[nodiscard]] const EmojiDataProvider *emojis() const { return m_emojis; }
    [[nodiscard]] const QStringList &uids() const { return m_uids; }

    friend bool operator==(const TimelineItem &a, const TimelineItem &b)
    {
        return a.m_set == b.m_set && a.m_sender == b.m_sender && a.m_uids == b.m_uids && a.m_records == b.m_records && a.m_self == b.m_self
            && a.m_emojis == b.m_emojis;
    }

private:
    bool m_set = false;
    QString m_sender;
    QStringList m_uids;
    QList<UserPtr> m_records; ///< one per uid
    QString m_self;
    const EmojiDataProvider *m_emojis = nullptr;
};

} // namespace zeph
