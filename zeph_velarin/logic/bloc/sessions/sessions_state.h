#pragma once

#include "data/models/session.h"
#include "data/models/user_id.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zeph {

/// Unread counts by session id, in the order the ids were first counted.
class SessionUnreadCounts {
public:
    [[nodiscard]] std::optional<int> value(const QString &sessionId) const;
    [[nodiscard]] bool contains(const QString &sessionId) const { return m_counts.contains(sessionId); }
    void set(const QString &sessionId, int count);
    void remove(const QString &sessionId);
    [[nodiscard]] qsizetype size() const { return m_counts.size(); }
    [[nodiscard]] const QStringList &ids() const { return m_order; }
    friend bool operator==(const SessionUnreadCounts &, const SessionUnreadCounts &) = default;

private:
    QStringList m_order;
    QHash<QString, int> m_counts;
};

/// The direct chats as the engine lists them (never reordered here), the last known unread
/// count per session, the open chat (`current`: the peer's uid, "" for none) and the session
/// list's search text, as typed.
struct SessionsState {
    QList<Session> sessions;
    SessionUnreadCounts sessionIdUnreadCountMap;
    QString current;
    QString searchKeyword;

    /// The first session with that peer.
    [[nodiscard]] std::optional<Session> getSession(const QString &uid) const;
    /// The open chat's session; none while `current` is empty or not yet listed.
    [[nodiscard]] std::optional<Session> session() const;
    [[nodiscard]] std::optional<QString> sessionId() const;
    /// The open chat's peer; none also while its session is not yet listed.
    [[nodiscard]] std::optional<QString> uid() const;
    [[nodiscard]] std::optional<UserId> userId() const;
    [[nodiscard]] bool isChatting() const { return !current.isEmpty(); }
    [[nodiscard]] bool isNotChatting() const { return current.isEmpty(); }
    [[nodiscard]] std::optional<Session> getSessionById(const QString &sessionId) const;
    [[nodiscard]] std::optional<int> getSessionUnread(const QString &sessionId) const
    {
        return sessionIdUnreadCountMap.value(sessionId);
    }
    /// Some listed session has a count above 0 (counts of unlisted ids are ignored).
    [[nodiscard]] bool hasUnread() const;
    [[nodiscard]] bool isSearching() const { return !searchKeyword.trimmed().isEmpty(); }
    [[nodiscard]] bool isNotSearching() const { return !isSearching(); }
    /// The lists differ in length or in a session id at some position.
    [[nodiscard]] bool isSessionsIdChanged(const SessionsState &other) const;

    [[nodiscard]] QString toString() const;
    /// Same keyword, open chat, peers with their mute flags in order, and counts; session ids
    /// alone take no part.
    friend bool operator==(const SessionsState &a, const SessionsState &b);
};

} // namespace zeph
