#include "logic/bloc/add_friend/add_friend_request_bloc.h"

#include "app_api/friendship_service.h"
#include "data/data/provider_support.h"
#include "logic/provider/main_holder_slots.h"

namespace zeph {

AddFriendRequestBloc::AddFriendRequestBloc(const SessionContext &session, QObject *parent)
    : bloc::Bloc<AddFriendRequestEvent, AddFriendRequestState>(AddFriendRequestState{}, parent)
    , m_session(session)
{
    on<AddFriendSearchKeywordChanged>(&AddFriendRequestBloc::onKeyword);
    on<AddFriendSearchRequestSubmitEvent>(&AddFriendRequestBloc::onSubmit);
    on<AddFriendSearchRequestEvent>(&AddFriendRequestBloc::onLookup);
    on<AddFriendSearchResetEvent>(&AddFriendRequestBloc::onReset);
}

void AddFriendRequestBloc::onKeyword(AddFriendSearchKeywordChanged event, Emitter out)
{
    AddFriendRequestState next = state();
    next.searchKeyword = event.keyword;
    out(next);
}

void AddFriendRequestBloc::onSubmit(AddFriendSearchRequestSubmitEvent event, Emitter out)
{
    const QString pid = event.pid();
    if (pid.isEmpty()) {
        m_latestPid.clear();
        out(state().withoutResult(false, false));
    } else if (isLookupLength(pid)) {
        m_latestPid = pid;
        out(state().withoutResult(false, true));
        add(AddFriendSearchRequestEvent{pid});
    } else {
        m_latestPid.clear();
        out(state().withoutResult(true, false));
    }
}

QCoro::Task<> AddFriendRequestBloc::onLookup(AddFriendSearchRequestEvent event, Emitter out)
{
    const QString uid = m_session.identity().uid();
    const QString signature = m_session.identity().signature();
    const QString pid = event.pid;
    auto call = providers::guarded([=] { return app_api::FriendshipService().find(pid, uid, signature); });
    const http_api::ApiResponse answer = co_await std::move(call);
    if (out.isDone() || pid != m_latestPid) {
        co_return; // a newer search or a clear came first
    }
    m_latestPid.clear();
    std::optional<User> user;
    if (answer.status && answer.data && answer.data->is_object()) {
        user = asUser(*answer.data);
    }
    if (!user || user->uid.isEmpty()) {
        out(state().withoutResult(true, false));
        co_return;
    }
    AddFriendRequestState next = state().withoutResult(true, false);
    next.found = true;
    next.resultUid = user->uid;
    next.resultName = user->name;
    next.resultAvatar = user->avatar;
    next.resultOnline = user->online.value_or(false);
    next.userType = user->type;
    next.userRole = user->role;
    out(next);
}

void AddFriendRequestBloc::onReset(AddFriendSearchResetEvent, Emitter out)
{
    m_latestPid.clear();
    AddFriendRequestState next = state().withoutResult(false, false);
    next.searchKeyword.clear();
    out(next);
}

AddFriendRequestHolder::AddFriendRequestHolder(QObject *parent, const SessionContext &session)
    : MainHolder(parent)
    , m_bloc(new AddFriendRequestBloc(session, this))
{
}

void AddFriendRequestHolder::close()
{
    m_bloc->close();
}

void fillAddFriendRequestSlot(MainHolderSlots &holderSlots, const SessionContext &session)
{
    holderSlots.fill(MainHolderRow::addFriendRequest, [session](QObject *parent, const QString &) -> MainHolder * {
        return new AddFriendRequestHolder(parent, session);
    });
}

} // namespace zeph
