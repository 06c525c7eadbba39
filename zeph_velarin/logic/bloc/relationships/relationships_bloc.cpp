#include "logic/bloc/relationships/relationships_bloc.h"

#include "app_api/block_service.h"
#include "app_api/friendship_service.h"
#include "app_api/list_service.h"
#include "data/data/provider_support.h"
#include "data/data/user_data_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_relationship_payloads.h"
#include "env_service/env_service.h"
#include "etc/toast/toast_service.h"
#include "logic/provider/main_holder_slots.h"
#include "service/account/auth_data_provider.h"
#include "timing/durations.h"

#include <QDateTime>
#include <QStringList>
#include <QTimer>

namespace zeph {

namespace {

using Type = RelationshipsListType;

QString keyOf(const QList<Type> &types)
{
    QStringList parts;
    for (Type type : types) {
        parts.append(QString::number(static_cast<int>(type)));
    }
    return parts.join(QLatin1Char(','));
}

QList<UserPtr> usersOf(const json_qt::Json &data, const QString &list)
{
    QList<UserPtr> users;
    if (!data.is_array()) {
        return users;
    }
    users.reserve(static_cast<qsizetype>(data.size()));
    for (const auto &element : data) {
        if (auto user = asUser(element)) {
            users.append(std::make_shared<const User>(std::move(*user)));
        } else {
            providers::reportMalformed(QStringLiteral("relationships ") + list, QStringLiteral("a user entry"));
        }
    }
    return users;
}

} // namespace

RelationshipsBloc::RelationshipsBloc(const SessionContext &session, QObject *parent)
    : bloc::Bloc<RelationshipsEvent, RelationshipsState>(RelationshipsState{}, parent)
    , m_session(session)
{
    on<RelationshipsInitial>(&RelationshipsBloc::onInitial);
    on<RelationshipsRefreshSubmit>(&RelationshipsBloc::onRefresh);
    on<RelationshipsPushRefresh>(&RelationshipsBloc::onPushRefresh);
    on<RelationshipsFriendResponseSubmit>(&RelationshipsBloc::onFriendResponse);
    on<RelationshipsSearchSubmit>(&RelationshipsBloc::onSearch);
    on<RelationshipsAddFriendSubmit>(&RelationshipsBloc::onAddFriend);
    on<RelationshipsRemoveFriendSubmit>(&RelationshipsBloc::onRemoveFriend);
    on<RelationshipsRemoveBlockSubmit>(&RelationshipsBloc::onRemoveBlock);
    on<RelationshipsBlockFriendSubmit>(&RelationshipsBloc::onBlockFriend);
}

RelationshipsBloc::~RelationshipsBloc()
{
    m_streams.unregisterEvents();
}

QList<RelationshipsListType> RelationshipsBloc::allTypes()
{
    return {Type::friends, Type::onlineFriends, Type::blockedFriends, Type::friendRequests};
}

bool RelationshipsBloc::isPolling() const
{
    return m_pollTimer && m_pollTimer->isActive();
}

void RelationshipsBloc::cancelRunning()
{
    m_streams.unregisterEvents();
    if (m_pollTimer) {
        m_pollTimer->stop();
        m_pollTimer->deleteLater();
    }
    bloc::Bloc<RelationshipsEvent, RelationshipsState>::cancelRunning();
}

void RelationshipsBloc::onInitial(RelationshipsInitial, Emitter)
{
    add(RelationshipsRefreshSubmit{allTypes()});
    registerEvents();
    initPolling();
}

void RelationshipsBloc::registerEvents()
{
    ImRepository &repository = m_session.repository();
    m_streams.addSubscription(repository.relationshipEvent(this, [this](const SocketPayload &payload) {
        if (isClosed() || !payload) {
            return;
        }
        if (dynamic_cast<const StFriendAcp *>(payload.get())) {
            add(RelationshipsPushRefresh{{Type::friends, Type::friendRequests}});
        } else if (dynamic_cast<const StFriendDel *>(payload.get())) {
            add(RelationshipsPushRefresh{{Type::friends}});
        } else if (dynamic_cast<const StFriendReq *>(payload.get())) {
            add(RelationshipsPushRefresh{{Type::friendRequests}});
        }
    }));
    m_streams.addSubscription(repository.personEvent(this, [this](const SocketPayload &payload) {
        if (isClosed() || !payload) {
            return;
        }
        if (dynamic_cast<const StPersonLoginStateChanged *>(payload.get())
            || dynamic_cast<const StPersonInfoChanged *>(payload.get())) {
            add(RelationshipsPushRefresh{{Type::friends}});
        }
    }));
}

void RelationshipsBloc::initPolling()
{
    if (m_pollTimer) {
        return;
    }
    auto *timer = new QTimer(this);
    timer->setInterval(timing::scaled(kPollPeriod));
    connect(timer, &QTimer::timeout, this, &RelationshipsBloc::onPollTick);
    m_pollTimer = timer;
    timer->start();
}

void RelationshipsBloc::onPollTick()
{
    if (isClosed()) {
        return;
    }
    // The cycle runs friends, online friends, blocked users, requests; without the switch it
    // turns and loads nothing.
    m_pollingType = static_cast<Type>((static_cast<int>(m_pollingType) + 1) % 4);
    if (env_service::EnvService::forceRelationshipPolling()) {
        add(RelationshipsRefreshSubmit{{m_pollingType}});
    }
}

QCoro::Task<bool> RelationshipsBloc::loadChain(QList<RelationshipsListType> types, Emitter out)
{
    const QString uid = m_session.identity().uid();
    const QString signature = m_session.identity().signature();
    UserDataProvider &users = m_session.users();
    while (!types.isEmpty()) {
        const Type last = types.takeLast();
        auto call = providers::guarded([=]() {
            switch (last) {
            case Type::blockedFriends: return app_api::ListService().blocked(uid, signature);
            case Type::friendRequests: return app_api::ListService().request(uid, signature);
            case Type::friends:
            case Type::onlineFriends: break;
            }
            return app_api::ListService().friendship(uid, signature);
        });
        const http_api::ApiResponse answer = co_await std::move(call);
        if (out.isDone()) {
            co_return false;
        }
        if (!answer.status) {
            co_return false;
        }
        if (answer.data) {
            const Type stored = last == Type::onlineFriends ? Type::friends : last;
            QList<UserPtr> list = usersOf(*answer.data, QString::number(static_cast<int>(stored)));
            // Applied to the state as it is now: keywords typed meanwhile stay.
            out(state().updateList(list, stored));
            const QDateTime now = QDateTime::currentDateTime();
            for (const UserPtr &user : list) {
                users.updateCache(*user, now);
            }
        }
    }
    co_return true;
}

QCoro::Task<> RelationshipsBloc::onRefresh(RelationshipsRefreshSubmit event, Emitter out)
{
    auto chain = loadChain(std::move(event.types), out);
    co_await std::move(chain);
}

QCoro::Task<> RelationshipsBloc::onPushRefresh(RelationshipsPushRefresh event, Emitter out)
{
    const QString key = keyOf(event.types);
    if (m_pushRunning.contains(key)) {
        m_pushAgain.insert(key);
        co_return;
    }
    m_pushRunning.insert(key);
    QPointer<RelationshipsBloc> self(this);
    do {
        m_pushAgain.remove(key);
        auto chain = loadChain(event.types, out);
        co_await std::move(chain);
        if (!self) {
            co_return;
        }
    } while (m_pushAgain.contains(key) && !out.isDone());
    m_pushRunning.remove(key);
    m_pushAgain.remove(key);
}

QCoro::Task<> RelationshipsBloc::onFriendResponse(RelationshipsFriendResponseSubmit event, Emitter out)
{
    const QString target = event.uid;
    if (m_answering.contains(target)) {
        co_return;
    }
    const auto last = m_lastAnswer.constFind(target);
    if (last != m_lastAnswer.constEnd() && !last->hasExpired(timing::scaled(kAnswerWindow).count())) {
        co_return;
    }
    m_lastAnswer[target].start();
    m_answering.insert(target);
    const QString uid = m_session.identity().uid();
    const QString signature = m_session.identity().signature();
    const bool agree = event.agree;
    QPointer<RelationshipsBloc> self(this);
    auto call = providers::guarded([=] { return app_api::FriendshipService().response(target, agree, uid, signature); });
    const http_api::ApiResponse answer = co_await std::move(call);
    if (!self) {
        co_return;
    }
    m_answering.remove(target);
    if (out.isDone() || !answer.status) {
        co_return;
    }
    add(RelationshipsRefreshSubmit{{Type::friends, Type::friendRequests}});
}

void RelationshipsBloc::onSearch(RelationshipsSearchSubmit event, Emitter out)
{
    out(state().updateSearch(event.keyword, event.type));
}

QCoro::Task<> RelationshipsBloc::onAddFriend(RelationshipsAddFriendSubmit event, Emitter out)
{
    const QString uid = m_session.identity().uid();
    if (m_session.identity().isCurrentUid(event.uid)) {
        ToastService::info(kSelfRequestToast);
        co_return;
    }
    if (event.uid.isEmpty()) {
        co_return;
    }
    const QString signature = m_session.identity().signature();
    auto call = providers::guarded([=] { return app_api::FriendshipService().request(event.uid, uid, signature); });
    co_await std::move(call);
    // The lists change when the other side accepts.
    (void)out;
}

QCoro::Task<> RelationshipsBloc::onRemoveFriend(RelationshipsRemoveFriendSubmit event, Emitter out)
{
    const QString uid = m_session.identity().uid();
    const QString signature = m_session.identity().signature();
    auto call = providers::guarded([=] { return app_api::FriendshipService().remove(event.uid, uid, signature); });
    const http_api::ApiResponse answer = co_await std::move(call);
    if (!out.isDone() && answer.status) {
        add(RelationshipsRefreshSubmit{{Type::friends}});
    }
}

QCoro::Task<> RelationshipsBloc::onRemoveBlock(RelationshipsRemoveBlockSubmit event, Emitter out)
{
    const QString uid = m_session.identity().uid();
    const QString signature = m_session.identity().signature();
    auto call = providers::guarded([=] { return app_api::BlockService().remove(event.uid, uid, signature); });
    const http_api::ApiResponse answer = co_await std::move(call);
    if (!out.isDone() && answer.status) {
        add(RelationshipsRefreshSubmit{{Type::friends, Type::blockedFriends}});
    }
}

QCoro::Task<> RelationshipsBloc::onBlockFriend(RelationshipsBlockFriendSubmit event, Emitter out)
{
    const QString uid = m_session.identity().uid();
    const QString signature = m_session.identity().signature();
    auto call = providers::guarded([=] { return app_api::BlockService().add(event.uid, uid, signature); });
    const http_api::ApiResponse answer = co_await std::move(call);
    if (!out.isDone() && answer.status) {
        add(RelationshipsRefreshSubmit{{Type::friends, Type::friendRequests, Type::blockedFriends}});
    }
}

RelationshipsHolder::RelationshipsHolder(QObject *parent, const SessionContext &session)
    : MainHolder(parent)
    , m_bloc(new RelationshipsBloc(session, this))
{
}

void RelationshipsHolder::start()
{
    m_bloc->add(RelationshipsInitial{});
}

void RelationshipsHolder::close()
{
    m_bloc->close();
}

void fillRelationshipsSlot(MainHolderSlots &holderSlots, const SessionContext &session)
{
    holderSlots.fill(MainHolderRow::relationships, [session](QObject *parent, const QString &) -> MainHolder * {
        return new RelationshipsHolder(parent, session);
    });
}

} // namespace zeph
