#pragma once

#include <QDateTime>
#include <QString>

#include <variant>

namespace zeph {

/// Subscribes to the engine's streams and, after the start delay, reads the session list.
struct SessionsInitial {
    friend bool operator==(const SessionsInitial &, const SessionsInitial &) = default;
};
/// Reads the engine's session list and the counts of sessions not yet counted.
struct SessionsRefreshSubmit {
    friend bool operator==(const SessionsRefreshSubmit &, const SessionsRefreshSubmit &) = default;
};
/// Reads one session's count again, or sets it to 0 (`zero`: the user's own message).
struct SessionsRefreshUnread {
    QString sessionId;
    bool zero = false;
    friend bool operator==(const SessionsRefreshUnread &, const SessionsRefreshUnread &) = default;
};
/// Opens the chat with `uid`, creating its session in the engine when there is none.
struct SessionsStartSubmit {
    QString uid;
    /// When the event was made (ms since the epoch): two starts for one user are two events.
    qint64 time = QDateTime::currentMSecsSinceEpoch();
    friend bool operator==(const SessionsStartSubmit &, const SessionsStartSubmit &) = default;
};
struct SessionsRemoveSubmit {
    QString uid;
    QString sessionId;
    friend bool operator==(const SessionsRemoveSubmit &, const SessionsRemoveSubmit &) = default;
};
/// Switches the session's notifications off (`mute`) or on.
struct SessionsMuteSubmit {
    QString uid;
    bool mute = false;
    QString sessionId;
    friend bool operator==(const SessionsMuteSubmit &, const SessionsMuteSubmit &) = default;
};
struct SessionsSearchSubmit {
    QString keyword;
    friend bool operator==(const SessionsSearchSubmit &, const SessionsSearchSubmit &) = default;
};

using SessionsEvent = std::variant<SessionsInitial, SessionsRefreshSubmit, SessionsRefreshUnread, SessionsStartSubmit,
                                   SessionsRemoveSubmit, SessionsMuteSubmit, SessionsSearchSubmit>;

} // namespace zeph
