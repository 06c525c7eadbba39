#include "ui/pages/chat/pages/chatting_provider.h"

#include "logic/bloc/chatting/chatting_bloc.h"
#include "timing/durations.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/pages/chat_session_source.h"

#include <QTimer>
#include <QVBoxLayout>
#include <QPointer>

namespace zeph {
namespace {

using namespace std::chrono_literals;

constexpr auto kSendBarFocusDelay = 300ms;

bool isChatRoute(const QString &route)
{
    return route.startsWith(QLatin1String("/chat"));
}

} // namespace

ChattingProvider::ChattingProvider(ChattingBloc &bloc, ChatSessionSource &sessions, ChatComposerSink &composer,
                                   ChatRouteSource &routes, QWidget *parent, MessagesPage::Parts parts)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_sessions(sessions)
    , m_composer(composer)
    , m_page(new MessagesPage(bloc, sessions, this, std::move(parts)))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_page);
    m_lastSessionId = currentSessionId();
    sessionChanged();
    connect(&sessions, &ChatSessionSource::changed, this, [this] {
        const QString id = currentSessionId();
        if (id != m_lastSessionId) {
            m_lastSessionId = id;
            sessionChanged();
        }
    });
    connect(&routes, &ChatRouteSource::routeChanged, this, [this](const QString &previous, const QString &current) {
        if (!isChatRoute(previous) && isChatRoute(current) && currentSessionId() == m_bloc.state().sessionId) {
            m_bloc.add(ChattingRecreate{}); // the conversation kept while away is loaded again
        }
        QPointer<ChattingProvider> self(this);
        QTimer::singleShot(timing::scaled(kSendBarFocusDelay), this, [self] {
            if (self && self->isVisible()) {
                self->m_composer.requestTextFieldFocus();
            }
        });
    });
}

QString ChattingProvider::currentSessionId() const
{
    if (m_sessions.currentKey().isEmpty()) {
        return {};
    }
    const auto session = m_sessions.getSession(m_sessions.currentKey());
    return session ? session->id : QString();
}

void ChattingProvider::sessionChanged()
{
    if (m_sessions.isNotChatting() || m_sessions.currentKey().isEmpty()) {
        return;
    }
    const auto session = m_sessions.getSession(m_sessions.currentKey());
    if (!session) {
        m_composer.sessionCloseNotSave();
        return;
    }
    m_bloc.add(ChattingCreate{session->id, QString()});
    m_composer.sessionChanged(session->id, m_sessions.currentKey(), m_composer.currentText(), QString());
}

} // namespace zeph
