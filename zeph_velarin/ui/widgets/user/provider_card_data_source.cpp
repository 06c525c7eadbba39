#include "ui/widgets/user/provider_card_data_source.h"

#include "etc/error/error_service.h"

#include "service/account/auth_data_provider.h"
#include "data/data/user_data_provider.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

namespace zeph {

namespace {
QCoro::Task<> fetchDetail(UserDataProvider &users, QString uid, QPointer<QObject> context,
                          std::function<void(const UserDetail &)> done)
{
    auto task = users.getUserInfo(uid);
    UserPtr user;
    try {
        user = co_await std::move(task);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("UserCard"));
    }
    if (!context || !done) {
        co_return;
    }
    if (auto detail = std::dynamic_pointer_cast<const UserDetail>(user)) {
        done(*detail);
    } else if (user) {
        UserDetail partial;
        static_cast<User &>(partial) = *user;
        done(partial);
    }
}

QCoro::Task<> refreshSelfUser(UserDataProvider &users, QString uid)
{
    if (uid.isEmpty()) {
        co_return;
    }
    auto task = users.getUserInfo(uid);
    try {
        co_await std::move(task);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("UserCard"));
    }
}
} // namespace

ProviderCardDataSource::ProviderCardDataSource(UserDataProvider &users, AuthDataProvider &identity, QObject *parent)
    : CardDataSource(parent)
    , m_users(users)
    , m_identity(identity)
{
    connect(&users, &UserDataProvider::stream, this, [this](const UserPtr &user) {
        if (user && m_identity.isCurrentUid(user->uid)) {
            Q_EMIT selfChanged();
        }
    });
}

void ProviderCardDataSource::requestDetail(const QString &uid, QObject *context,
                                           std::function<void(const UserDetail &)> done)
{
    fetchDetail(m_users, uid, QPointer<QObject>(context), std::move(done));
}

void ProviderCardDataSource::refreshSelf()
{
    refreshSelfUser(m_users, m_identity.uid());
}

InfoDetailData ProviderCardDataSource::selfInfo() const
{
    InfoDetailData data;
    const auto user = m_users.getUserSync(UserId::fromUid(m_identity.uid()));
    if (auto detail = std::dynamic_pointer_cast<const UserDetail>(user)) {
        data = InfoDetailData::fromDetail(*detail);
        data.playing = detail->displayPlayingState;
    } else if (user) {
        data.name = user->name;
        data.avatar = user->avatar;
        data.member = user->isVip();
        data.badges = user->badges;
    }
    data.online = true;
    data.deleted = false;
    data.editable = false;
    return data;
}

} // namespace zeph
