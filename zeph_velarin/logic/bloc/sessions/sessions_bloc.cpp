#include "logic/bloc/sessions/sessions_bloc.h"

#include "data/data/account/notification_data_provider.h"
#include "data/data/user_data_provider.h"
#include "data/models/message.h"
#include "data/sdk/repository/im_io.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_relationship_payloads.h"
#include "etc/audio/audio_service.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "service/account/auth_data_provider.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <vector>

namespace zeph {

SessionsBloc::SessionsBloc(const SessionContext &session, Dependencies dependencies, QObject *parent)
    : bloc::Bloc<SessionsEvent, SessionsState>(SessionsState{}, parent)
    , m_session(session)
    , m_dependencies(std::move(dependencies))
{
    if (!m_dependencies.tone) {
        m_dependencies.tone = [](double volume) {
            startDetached(AudioService::instance().startMessageComingTone(volume), QStringLiteral("message tone"));
        };
    }
    on<SessionsInitial>(&SessionsBloc::onInitial);
    on<SessionsRefreshSubmit>(&SessionsBloc::onRefresh, bloc::Policy::restartable());
    // Restartable per session id (see onRefreshUnread): reads of different sessions run side by side.
    on<SessionsRefreshUnread>(&SessionsBloc::onRefreshUnread);
    on<SessionsStartSubmit>(&SessionsBloc::onStart);
    on<SessionsRemoveSubmit>(&SessionsBloc::onRemove);
    on<SessionsMuteSubmit>(&SessionsBloc::onMute);
    on<SessionsSearchSubmit>(&SessionsBloc::onSearch);
}

SessionsBloc::~SessionsBloc()
{
    m_streams.unregisterEvents();
}

void SessionsBloc::cancelRunning()
{
    m_streams.unregisterEvents();
    bloc::Bloc<SessionsEvent, SessionsState>::cancelRunning();
}

QCoro::Task<> SessionsBloc::onInitial(SessionsInitial, Emitter out)
{
    registerEvents();
    // The engine settles its store first; the wait ends early only when the holder goes.
    timing::SignalWithin wait(static_cast<QObject *>(this), &QObject::destroyed, timing::scaled(kStartDelay));
    co_await wait;
    if (out.isDone()) {
        co_return;
    }
    add(SessionsRefreshSubmit{});
}

void SessionsBloc::registerEvents()
{
    ImRepository &repository = m_session.repository();
    m_streams.addSubscription(repository.messagesComing(this, [this](const Message &message) { onNewMessage(message); }));
    m_streams.addSubscription(repository.messageUnreadChanged(this, [this](const MessageUnreadChanged &change) {
        if (isClosed() || !change.areaId.isEmpty()) {
            return;
        }
        for (const Session &entry : state().sessions) {
            if (change.containsSession(QString(), entry.id)) {
                add(SessionsRefreshUnread{entry.id, false});
            }
        }
    }));
    auto refresh = [this] {
        if (!isClosed()) {
            add(SessionsRefreshSubmit{});
        }
    };
    m_streams.addSubscription(repository.dataBaseStatusChanged(this, [refresh](const QString &) { refresh(); }));
    m_streams.addSubscription(repository.sessionListChanged(this, [refresh](bool) { refresh(); }));
    m_streams.addSubscription(repository.playSessionSound(this, [this](bool) { onPlaySessionSound(); }));
    UserDataProvider &users = m_session.users();
    m_streams.addSubscription(repository.personEvent(this, [this, &users](const SocketPayload &payload) {
        if (isClosed() || !payload) {
            return;
        }
        QString person;
        if (const auto *info = dynamic_cast<const StPersonInfoChanged *>(payload.get())) {
            person = info->person;
        } else if (const auto *login = dynamic_cast<const StPersonLoginStateChanged *>(payload.get())) {
            person = login->person;
        } else {
            return;
        }
        // Rows showing the user follow the user cache.
        startDetached(users.getUserInfo(person), QStringLiteral("person event profile"));
    }));
}

void SessionsBloc::onNewMessage(const Message &message)
{
    if (isClosed()) {
        return;
    }
    const MessageCommon &common = message.common();
    const bool own = common.fromSelf || m_session.identity().isCurrentUid(common.senderUid);
    add(SessionsRefreshUnread{common.channelId, own});
}

void SessionsBloc::onPlaySessionSound()
{
    if (isClosed() || m_dependencies.notifications == nullptr
        || !m_dependencies.notifications->isOn(UpdateSettingType::mute)) {
        return;
    }
    m_dependencies.tone(m_dependencies.notifications->notificationVolume());
    ToastService::debug(QStringLiteral("收到新消息"));
}

QCoro::Task<> SessionsBloc::onRefresh(SessionsRefreshSubmit, Emitter out)
{
    ImRepository &repository = m_session.repository();
    auto listing = repository.getSessionList();
    QList<Session> sessions = co_await std::move(listing);
    if (out.isDone()) {
        co_return;
    }
    SessionUnreadCounts counts = state().sessionIdUnreadCountMap;
    // Every uncounted session is read at once, each read awaited in list order; a count the
    // list carries already is taken as it is.
    std::vector<std::pair<QString, QCoro::Task<std::optional<int>>>> reads;
    for (const Session &entry : sessions) {
        if (!entry.id.isEmpty() && !counts.contains(entry.id) && entry.unread) {
            counts.set(entry.id, *entry.unread);
        } else if (!entry.id.isEmpty() && !counts.contains(entry.id)) {
            ++m_unreadReads;
            reads.emplace_back(entry.id, repository.getUnreadMessageCount(entry.id));
        }
    }
    QPointer<SessionsBloc> self(this);
    for (auto &[id, read] : reads) {
        const std::optional<int> count = co_await std::move(read);
        if (!self || out.isDone()) {
            co_return;
        }
        if (count) {
            counts.set(id, *count);
        }
    }
    SessionsState next = state();
    next.sessions = std::move(sessions);
    next.sessionIdUnreadCountMap = std::move(counts);
    out(std::move(next));
}

QCoro::Task<> SessionsBloc::onRefreshUnread(SessionsRefreshUnread event, Emitter out)
{
    const QString id = event.sessionId;
    const quint64 ticket = ++m_nextTicket;
    m_unreadTicket.insert(id, ticket);
    std::optional<int> count = 0;
    if (!event.zero) {
        ++m_unreadReads;
        QPointer<SessionsBloc> self(this);
        auto read = m_session.repository().getUnreadMessageCount(id);
        count = co_await std::move(read);
        if (!self || out.isDone()) {
            co_return;
        }
    }
    // Only the newest read of a session publishes; finished ones leave no trace behind.
    if (m_unreadTicket.value(id) != ticket) {
        co_return;
    }
    m_unreadTicket.remove(id);
    if (!count || state().sessionIdUnreadCountMap.value(id) == count) {
        co_return;
    }
    SessionsState next = state();
    next.sessionIdUnreadCountMap.set(id, *count);
    out(std::move(next));
}

QCoro::Task<> SessionsBloc::onStart(SessionsStartSubmit event, Emitter out)
{
    if (!state().getSession(event.uid)) {
        auto adding = m_session.repository().addSession(event.uid);
        const std::optional<QString> added = co_await std::move(adding);
        if (out.isDone() || !added) {
            co_return;
        }
    }
    SessionsState next = state();
    next.current = event.uid;
    out(std::move(next));
}

QCoro::Task<> SessionsBloc::onRemove(SessionsRemoveSubmit event, Emitter out)
{
    auto removing = m_session.repository().removeSession(event.uid);
    const bool removed = co_await std::move(removing);
    if (out.isDone()) {
        co_return;
    }
    if (!removed) {
        ToastService::error(kRemoveFailedToast);
        co_return;
    }
    SessionsState next = state();
    next.sessionIdUnreadCountMap.remove(event.sessionId);
    if (state().sessionId() == event.sessionId) {
        next.current.clear();
    }
    out(std::move(next));
}

void SessionsBloc::onMute(SessionsMuteSubmit event, Emitter)
{
    // The flag follows the engine's next session list; the call's answer is not read.
    startDetached(m_session.repository().closeSessionVoice(event.uid, event.mute), QStringLiteral("close_session_voice"));
}

void SessionsBloc::onSearch(SessionsSearchSubmit event, Emitter out)
{
    SessionsState next = state();
    next.searchKeyword = event.keyword;
    out(std::move(next));
}

SessionsHolder::SessionsHolder(QObject *parent, const SessionContext &session, SessionsBloc::Dependencies dependencies,
                               RelationshipsBloc *relationships)
    : ChatDotHolder(parent)
    , m_bloc(new SessionsBloc(session, std::move(dependencies), this))
    , m_relationships(relationships)
{
    connect(m_bloc, &bloc::BlocBase::stateChanged, this, &SessionsHolder::updateDot);
    if (relationships != nullptr) {
        connect(relationships, &bloc::BlocBase::stateChanged, this, &SessionsHolder::updateDot);
    }
    updateDot();
}

void SessionsHolder::updateDot()
{
    const bool dot = m_bloc->state().hasUnread() || (m_relationships && m_relationships->state().hasFriendRequest());
    if (dot != m_dot) {
        m_dot = dot;
        Q_EMIT dotChanged(dot);
    }
}

void SessionsHolder::start()
{
    m_bloc->add(SessionsInitial{});
}

void SessionsHolder::close()
{
    m_bloc->close();
}

void fillSessionsSlot(MainHolderSlots &holderSlots,
                      const SessionContext &session, NotificationDataProvider &notifications)
{
    holderSlots.fill(MainHolderRow::sessions, [session, &notifications](QObject *parent, const QString &) -> MainHolder * {
        RelationshipsBloc *relationships = nullptr;
        if (auto *tree = qobject_cast<MainBlocsProvider *>(parent)) {
            if (auto *row = tree->holderAs<RelationshipsHolder>(MainHolderRow::relationships)) {
                relationships = &row->bloc();
            }
        }
        return new SessionsHolder(parent, session, {.notifications = &notifications, .tone = {}}, relationships);
    });
}

} // namespace zeph
