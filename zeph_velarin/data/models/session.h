#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringList>

namespace zeph {

/// One entry of the direct-chat list.
struct Session {
    QString id;
    QString uid;
    bool mute = false;

    /// The other party is the signed-in user.
    [[nodiscard]] bool isSelf() const;
    /// By mute, isSelf, id and uid.
    friend bool operator==(const Session &a, const Session &b)
    {
        return a.mute == b.mute && a.isSelf() == b.isSelf() && a.id == b.id && a.uid == b.uid;
    }
};

[[nodiscard]] inline size_t qHash(const Session &session, size_t seed = 0)
{
    return qHashMulti(seed, session.mute, session.isSelf(), session.id, session.uid);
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
