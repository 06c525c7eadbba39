#include "logic/bloc/sessions/sessions_state.h"

#include <algorithm>

namespace zeph {

std::optional<int> SessionUnreadCounts::value(const QString &sessionId) const
{
    const auto found = m_counts.constFind(sessionId);
    return found == m_counts.constEnd() ? std::nullopt : std::optional<int>(*found);
}

void SessionUnreadCounts::set(const QString &sessionId, int count)
{
    if (!m_counts.contains(sessionId)) {
        m_order.append(sessionId);
    }
    m_counts.insert(sessionId, count);
}

void SessionUnreadCounts::remove(const QString &sessionId)
{
    if (m_counts.remove(sessionId) > 0) {
        m_order.removeOne(sessionId);
    }
}

std::optional<Session> SessionsState::getSession(const QString &peer) const
{
    for (const Session &entry : sessions) {
        if (entry.uid == peer) {
            return entry;
        }
    }
    return std::nullopt;
}

std::optional<Session> SessionsState::session() const
{
    return current.isEmpty() ? std::nullopt : getSession(current);
}

std::optional<QString> SessionsState::sessionId() const
{
    const auto open = session();
    return open ? std::optional<QString>(open->id) : std::nullopt;
}

std::optional<QString> SessionsState::uid() const
{
    const auto open = session();
    return open ? std::optional<QString>(open->uid) : std::nullopt;
}

std::optional<UserId> SessionsState::userId() const
{
    const auto peer = uid();
    if (!peer) {
        return std::nullopt;
    }
    return UserId::fromUid(*peer);
}

std::optional<Session> SessionsState::getSessionById(const QString &id) const
{
    for (const Session &entry : sessions) {
        if (entry.id == id) {
            return entry;
        }
    }
    return std::nullopt;
}

bool SessionsState::hasUnread() const
{
    return std::any_of(sessions.begin(), sessions.end(),
                       [this](const Session &entry) { return sessionIdUnreadCountMap.value(entry.id).value_or(0) > 0; });
}

bool SessionsState::isSessionsIdChanged(const SessionsState &other) const
{
    if (sessions.size() != other.sessions.size()) {
        return true;
    }
    for (qsizetype i = 0; i < sessions.size(); ++i) {
        if (sessions[i].id != other.sessions[i].id) {
            return true;
        }
    }
    return false;
}

QString SessionsState::toString() const
{
    return QStringLiteral("SessionsState(sessions: %1, counts: %2, current: %3, searchKeyword: %4)")
        .arg(sessions.size())
        .arg(sessionIdUnreadCountMap.size())
        .arg(current, searchKeyword);
}

bool operator==(const SessionsState &a, const SessionsState &b)
{
    if (a.searchKeyword != b.searchKeyword || a.current != b.current
        || !(a.sessionIdUnreadCountMap == b.sessionIdUnreadCountMap)) {
        return false;
    }
    return std::equal(a.sessions.begin(), a.sessions.end(), b.sessions.begin(), b.sessions.end(),
                      [](const Session &x, const Session &y) { return x.uid == y.uid && x.mute == y.mute; });
}

} // namespace zeph
