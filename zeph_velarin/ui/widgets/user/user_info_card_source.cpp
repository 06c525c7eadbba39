#include "ui/widgets/user/user_info_card_source.h"

#include "logic/bloc/user_info/user_info_bloc.h"

namespace zeph {

UserInfoCardSource::UserInfoCardSource(const SessionContext &session, CardDataSource &self, QObject *parent)
    : CardDataSource(parent)
    , m_session(session)
    , m_self(&self)
{
    connect(&self, &CardDataSource::selfChanged, this, &CardDataSource::selfChanged);
}

void UserInfoCardSource::requestDetail(const QString &uid, QObject *context, std::function<void(const UserDetail &)> done)
{
    requestCard(uid, context, [done = std::move(done)](const UserDetail &detail, const Shared &) { done(detail); });
}

void UserInfoCardSource::requestCard(const QString &uid, QObject *context,
                                     std::function<void(const UserDetail &, const Shared &)> done)
{
    if (context == nullptr) {
        return;
    }
    // The holder lives as long as the card that asked: closing the card closes it.
    auto *bloc = new UserInfoBloc(m_session, context);
    connect(bloc, &bloc::BlocBase::stateChanged, context, [bloc, done = std::move(done)] {
        const UserInfoState &state = bloc->state();
        if (!state.userDetail) {
            return;
        }
        Shared shared;
        for (const UserPtr &user : state.mutualFriends) {
            if (user) {
                shared.friendNames.append(user->name);
            }
        }
        for (const AreaDetail &area : state.mutualAreas) {
            shared.areaNames.append(area.name);
        }
        done(*state.userDetail, shared);
    });
    connect(context, &QObject::destroyed, bloc, [bloc] { bloc->close(); });
    bloc->add(UserInfoRequest{uid});
}

void UserInfoCardSource::refreshSelf()
{
    if (m_self) {
        m_self->refreshSelf();
    }
}

InfoDetailData UserInfoCardSource::selfInfo() const
{
    return m_self ? m_self->selfInfo() : InfoDetailData{};
}

} // namespace zeph
