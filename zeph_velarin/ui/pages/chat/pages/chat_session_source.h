#pragma once

#include "data/models/session.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace zeph {

class ImRepository;
class SessionsBloc;

/// What the chat pages read of the direct-chat list: the current chat key (the peer's user
/// id; empty when no chat is open), the session for a key and the peer of the current one.
/// Over the sessions holder it follows that holder's state; the stand-in form reads the
/// engine's session list itself and is told the current key.
class ChatSessionSource : public QObject {
    Q_OBJECT
public:
    /// Follows `sessions`: its `current`, its sessions and their peers.
    explicit ChatSessionSource(SessionsBloc &sessions, QObject *parent = nullptr);
    /// The stand-in: `repository` is the engine whose session list `reload` reads.
    explicit ChatSessionSource(ImRepository &repository, QObject *parent = nullptr);

    [[nodiscard]] const QString &currentKey() const { return m_currentKey; }
    [[nodiscard]] bool isNotChatting() const { return m_currentKey.isEmpty(); }
    [[nodiscard]] std::optional<Session> getSession(const QString &key) const;
    /// The peer of the current session; absent when there is none.
    [[nodiscard]] std::optional<QString> uid() const;

    /// Stand-in only: over the holder the key and the list follow its state.
    void setCurrentKey(const QString &key);
    void setSessions(QList<Session> sessions);
    /// Reads the engine's session list (`ImRepository::getSessionList`); over the holder it
    /// asks the holder to refresh.
    void reload();

Q_SIGNALS:
    void changed();

private:
    void follow();

    ImRepository *m_repository = nullptr;
    QPointer<SessionsBloc> m_bloc;
    QString m_currentKey;
    QList<Session> m_sessions;
};

/// The send bar's side of a binding, until the composer is built: what the page tells it.
class ChatComposerSink {
public:
    virtual ~ChatComposerSink() = default;
    virtual void sessionChanged(const QString &sessionId, const QString &receiverId, const QString &text,
                                const QString &areaId) = 0;
    virtual void sessionCloseNotSave() = 0;
    virtual void requestTextFieldFocus() = 0;
    /// The composer's current text (kept as the draft of the chat it leaves).
    [[nodiscard]] virtual QString currentText() const = 0;
};

/// The shell's side: the current route and its changes.
class ChatRouteSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] const QString &route() const { return m_route; }
    void setRoute(const QString &route)
    {
        if (route != m_route) {
            const QString previous = m_route;
            m_route = route;
            Q_EMIT routeChanged(previous, route);
        }
    }
Q_SIGNALS:
    void routeChanged(const QString &previous, const QString &current);

private:
    QString m_route;
};

} // namespace zeph
