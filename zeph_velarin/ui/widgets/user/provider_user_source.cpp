#include "ui/widgets/user/provider_user_source.h"

#include "data/data/user_data_provider.h"
#include "service/account/auth_data_provider.h"
#include "etc/error/error_service.h"

#include <qcoro/qcorotask.h>

namespace zeph {

namespace {
template <class T>
QCoro::Task<> runUnawaited(QCoro::Task<T> task)
{
    // Failures end in the cache's neutral values; the binders simply keep what they show, and
    // anything the cache let through is reported.
    try {
        co_await std::move(task);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("ProviderUserSource"));
    }
}
} // namespace

ProviderUserSource::ProviderUserSource(UserDataProvider &provider, AuthDataProvider *identity, const EmojiDataProvider *emojis,
                                       QObject *parent)
    : UserSource(parent)
    , m_provider(provider)
    , m_identity(identity)
    , m_emojis(emojis)
{
    connect(&provider, &UserDataProvider::stream, this, &UserSource::publish);
}

UserPtr ProviderUserSource::userSync(const UserId &id) const
{
    return m_provider.getUserSync(id);
}

RobotUserPtr ProviderUserSource::robotSync(const UserId &id) const
{
    return m_provider.getRobotSync(id);
}

void ProviderUserSource::fetchUser(const UserId &id)
{
    runUnawaited(m_provider.getUser(id));
}

void ProviderUserSource::fetchRobot(const UserId &id)
{
    runUnawaited(m_provider.getRobot(id));
}

void ProviderUserSource::fetchRobotInfo(RobotType type)
{
    runUnawaited(m_provider.getRobotInfo(type));
}

QString ProviderUserSource::lastAvatar(const QString &avatar) const
{
    return m_provider.getLastAvatar(avatar);
}

QString ProviderUserSource::signedInUid() const
{
    return m_identity ? m_identity->uid() : QString();
}

} // namespace zeph
