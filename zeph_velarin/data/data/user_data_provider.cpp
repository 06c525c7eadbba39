#include "data/data/user_data_provider.h"

namespace zeph {

UserDataProvider &UserDataProvider::instance()
{
    static UserDataProvider provider;
    return provider;
}

void UserDataProvider::putUser(std::shared_ptr<const User> user)
{
    if (user)
        m_users.insert(user->uid, std::move(user));
}

void UserDataProvider::setPlayingState(const QString &uid, std::optional<UserPlayingState> state)
{
    if (state)
        m_playingStates.insert(uid, *state);
    else
        m_playingStates.remove(uid);
}

std::shared_ptr<const User> UserDataProvider::assembleUser(const QString &uid) const
{
    const auto user = m_users.value(uid);
    if (!user)
        return nullptr;
    if (dynamic_cast<const RobotUser *>(user.get()))
        return user;
    const auto state = m_playingStates.find(uid);
    return std::make_shared<const User>(
        user->copyWith(state == m_playingStates.end() ? std::nullopt : std::optional(*state)));
}

void UserDataProvider::resetForTest()
{
    m_users.clear();
    m_playingStates.clear();
}

} // namespace zeph
