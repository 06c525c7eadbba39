#include "logic/bloc/user/current_user_source.h"

#include "data/data/account/settings_provider.h"

namespace zeph {

namespace {

bool sameUser(const UserDetail &a, const UserDetail &b)
{
    return a.uid == b.uid && a.phone == b.phone && a.name == b.name && a.avatar == b.avatar && a.role == b.role
        && a.type == b.type;
}

} // namespace

CurrentUserSource::CurrentUserSource(SettingsProvider &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_user(settings.accountDetail())
    , m_vipEndTime(settings.vipEndTime())
{
}

void CurrentUserSource::reload()
{
    const UserDetail user = m_settings.accountDetail();
    const qint64 end = m_settings.vipEndTime();
    if (sameUser(user, m_user) && end == m_vipEndTime) {
        return;
    }
    m_user = user;
    m_vipEndTime = end;
    Q_EMIT changed();
}

QCoro::Task<> CurrentUserSource::refresh()
{
    QPointer<CurrentUserSource> self(this);
    auto fetch = m_settings.accountSetting();
    co_await std::move(fetch);
    if (self) {
        self->reload();
    }
}

} // namespace zeph
