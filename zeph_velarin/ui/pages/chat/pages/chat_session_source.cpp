#include "ui/pages/chat/pages/chat_session_source.h"

#include "data/sdk/repository/im_io.h"
#include "data/sdk/repository/im_repository.h"

#include <QPointer>

namespace zeph {

ChatSessionSource::ChatSessionSource(ImRepository &repository, QObject *parent)
    : QObject(parent)
    , m_repository(repository)
{
}

std::optional<Session> ChatSessionSource::getSession(const QString &key) const
{
    for (const Session &session : m_sessions) {
        if (session.uid == key) {
            return session;
        }
    }
    return std::nullopt;
}

std::optional<QString> ChatSessionSource::uid() const
{
    const auto session = getSession(m_currentKey);
    return session ? std::optional<QString>(session->uid) : std::nullopt;
}

void ChatSessionSource::setCurrentKey(const QString &key)
{
    if (key != m_currentKey) {
        m_currentKey = key;
        Q_EMIT changed();
    }
}

void ChatSessionSource::setSessions(QList<Session> sessions)
{
    m_sessions = std::move(sessions);
    Q_EMIT changed();
}

void ChatSessionSource::reload()
{
    QPointer<ChatSessionSource> self(this);
    auto load = [](QPointer<ChatSessionSource> self, QCoro::Task<QList<Session>> reading) -> QCoro::Task<> {
        QList<Session> sessions = co_await std::move(reading);
        if (self) {
            self->setSessions(std::move(sessions));
        }
    };
    startDetached(load(self, m_repository.getSessionList()), QStringLiteral("getSessionList"));
}

} // namespace zeph
