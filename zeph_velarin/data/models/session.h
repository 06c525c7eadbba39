#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <optional>

namespace zeph {

/// One entry of the direct-chat list.
struct Session {
    QString id;
    QString uid;
    bool mute = false;
    /// The unread count the engine listed the session with; none when the list carries none.
    /// Not part of the session's identity (equality, hash).
    std::optional<int> unread;

    /// The other party is the signed-in user `signedInUid`; never while nobody is signed in.
    [[nodiscard]] bool isSelf(const QString &signedInUid) const { return !signedInUid.isEmpty() && uid == signedInUid; }
    /// By mute, id and uid (whether the party is the signed-in user follows from the uid).
    friend bool operator==(const Session &a, const Session &b)
    {
        return a.mute == b.mute && a.id == b.id && a.uid == b.uid;
    }
};

/// From the stored fields only, so a session's hash stays put in a container across sign-ins.
[[nodiscard]] inline size_t qHash(const Session &session, size_t seed = 0)
{
    return qHashMulti(seed, session.mute, session.id, session.uid);
}

/// Unread or mention counts changed somewhere.
struct MessageUnreadChanged {
    QString areaId;
    bool all = false;
    QStringList unreadIds;
    QStringList mentionIds;

    [[nodiscard]] bool containsSession(const QString &area, const QString &id) const
    {
        if (area != areaId)
            return false;
        return all || unreadIds.contains(id) || mentionIds.contains(id);
    }
    friend bool operator==(const MessageUnreadChanged &, const MessageUnreadChanged &) = default;
};

} // namespace zeph
