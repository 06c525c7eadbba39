#include "logic/bloc/user_info/user_info_bloc.h"

#include "app_api/user_service.h"
#include "data/data/provider_support.h"
#include "data/data/user_data_provider.h"
#include "service/account/auth_data_provider.h"

#include <QDateTime>

namespace zeph {

QString UserInfoState::toString() const
{
    return QStringLiteral("UserInfoState(user: %1, mutualFriends: %2, mutualAreas: %3)")
        .arg(userDetail ? userDetail->uid : QStringLiteral("none"))
        .arg(mutualFriends.size())
        .arg(mutualAreas.size());
}

UserInfoBloc::UserInfoBloc(const SessionContext &session, QObject *parent)
    : bloc::Bloc<UserInfoEvent, UserInfoState>(UserInfoState{}, parent)
    , m_session(session)
{
    on<UserInfoRequest>(&UserInfoBloc::onRequest);
}

QCoro::Task<> UserInfoBloc::onRequest(UserInfoRequest event, Emitter out)
{
    // Taken before the first wait: the card (and this holder) may close meanwhile.
    UserDataProvider &users = m_session.users();
    const QString self = m_session.identity().uid();
    const QString signature = m_session.identity().signature();
    const QString uid = event.uid;
    const bool own = !self.isEmpty() && uid == self;
    auto call = providers::guarded([=] {
        return own ? app_api::UserService().getSelfDetail(self, signature)
                   : app_api::UserService().getDetail(uid, self, signature);
    });
    const http_api::ApiResponse answer = co_await std::move(call);
    if (!answer.status || !answer.data) {
        co_return;
    }
    // The own detail answers in the self shape, without the playing-state fields of a profile.
    std::optional<UserDetail> detail = own ? asSelfDetail(*answer.data) : asUserDetail(*answer.data);
    if (!detail) {
        providers::reportMalformed(QStringLiteral("person detail"), uid);
        co_return;
    }
    users.updateCache(*detail, QDateTime::currentDateTime());
    if (out.isDone()) {
        co_return;
    }
    UserInfoState next;
    next.userDetail = std::move(detail);
    if (!own) {
        auto friends = users.getMutualFriends(uid);
        next.mutualFriends = co_await std::move(friends);
        if (out.isDone()) {
            co_return;
        }
        auto areas = users.getMutualAreas(uid);
        next.mutualAreas = co_await std::move(areas);
        if (out.isDone()) {
            co_return;
        }
    }
    out(std::move(next));
}

} // namespace zeph
