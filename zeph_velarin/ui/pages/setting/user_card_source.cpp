#include "ui/pages/setting/user_card_source.h"

#include "logic/bloc/user/user_bloc.h"

#include <QDateTime>

namespace zeph {

UserBlocCardDataSource::UserBlocCardDataSource(UserBloc &user, CardDataSource &others, QObject *parent)
    : CardDataSource(parent)
    , m_user(&user)
    , m_others(&others)
{
    connect(&user, &bloc::BlocBase::stateChanged, this, &CardDataSource::selfChanged);
}

void UserBlocCardDataSource::requestDetail(const QString &uid, QObject *context, std::function<void(const UserDetail &)> done)
{
    if (m_others) {
        m_others->requestDetail(uid, context, std::move(done));
    }
}

void UserBlocCardDataSource::requestCard(const QString &uid, QObject *context,
                                         std::function<void(const UserDetail &, const Shared &)> done)
{
    if (m_others) {
        m_others->requestCard(uid, context, std::move(done));
    }
}

void UserBlocCardDataSource::refreshSelf()
{
    if (m_user && !m_user->isClosed()) {
        m_user->add(UserFetchInfo{});
    }
}

InfoDetailData UserBlocCardDataSource::selfInfo() const
{
    InfoDetailData data;
    if (!m_user) {
        return data;
    }
    const UserState &state = m_user->state();
    data.member = state.isVip();
    data.name = state.name;
    data.avatar = state.avatar;
    data.displayId = state.pid;
    data.introduction = state.introduction;
    data.banner = state.banner;
    data.ipLocation = state.ipAddress;
    data.online = !state.stealth;
    data.deleted = false;
    data.editable = false;
    data.playing = state.displayPlayingState && !state.tagSelectItemCname.isEmpty();
    if (data.playing) {
        data.gameName = state.tagSelectItemCname;
        data.gameImage = state.tagSelectItemIcon;
        data.playTimeMs = state.tagSelectItemTime > 0 ? QDateTime::currentMSecsSinceEpoch() - state.tagSelectItemTime : 0;
    }
    data.badges = state.userBadges;
    return data;
}

} // namespace zeph
