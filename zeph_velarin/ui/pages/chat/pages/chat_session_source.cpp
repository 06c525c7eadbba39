#include "ui/pages/chat/pages/chat_session_source.h"

#include "data/sdk/repository/im_io.h"
#include "data/sdk/repository/im_repository.h"
#include "logic/bloc/sessions/sessions_bloc.h"

#include <QPointer>

namespace zeph {

ChatSessionSource::ChatSessionSource(SessionsBloc &sessions, QObject *parent)
    : QObject(parent)
    , m_bloc(&sessions)
{
    m_currentKey = sessions.state().current;
    m_sessions = sessions.state().sessions;
    connect(&sessions, &bloc::BlocBase::stateChanged, this, &ChatSessionSource::follow);
}

ChatSessionSource::ChatSessionSource(ImRepository &repository, QObject *parent)
    : QObject(parent)
    , m_repository(&repository)
{
}

void ChatSessionSource::follow()
{
    if (!m_bloc) {
        return;
    }
    const SessionsState &state = m_bloc->state();
    if (state.current == m_currentKey && state.sessions == m_sessions) {
        return;
    }
    m_currentKey = state.current;
    m_sessions = state.sessions;
    Q_EMIT changed();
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
    if (m_bloc) {
        return m_bloc->state().uid();
    }
    const auto session = getSession(m_currentKey);
    return session ? std::optional<QString>(session->uid) : std::nullopt;
}

void ChatSessionSource::setCurrentKey(const QString &key)
{
    if (m_bloc) {
        return;
    }
    if (key != m_currentKey) {
        m_currentKey = key;
        Q_EMIT changed();
    }
}

void ChatSessionSource::setSessions(QList<Session> sessions)
{
    if (m_bloc) {
        return;
    }
    m_sessions = std::move(sessions);
    Q_EMIT changed();
}

void ChatSessionSource::reload()
{
    if (m_bloc) {
        if (!m_bloc->isClosed()) {
            m_bloc->add(SessionsRefreshSubmit{});
        }
        return;
    }
    if (m_repository == nullptr) {
        return;
    }
    QPointer<ChatSessionSource> self(this);
    auto load = [](QPointer<ChatSessionSource> self, QCoro::Task<QList<Session>> reading) -> QCoro::Task<> {
        QList<Session> sessions = co_await std::move(reading);
        if (self) {
            self->setSessions(std::move(sessions));
        }
    };
    startDetached(load(self, m_repository->getSessionList()), QStringLiteral("getSessionList"));
}

} // namespace zeph
