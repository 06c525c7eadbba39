#include "ui/pages/area/channel_list/cached_self_user.h"

#include "service/account/auth_data_provider.h"
#include "ui/widgets/user/user_data_stream_builder.h"

#include <QString>

namespace zeph {

CachedSelfUser::CachedSelfUser(AuthDataProvider &identity, UserSource &users, QObject *parent)
    : SelfUserSource(parent)
    , m_identity(identity)
    , m_users(users)
{
}

UserPtr CachedSelfUser::self() const
{
    const QString uid = m_identity.uid();
    if (uid.isEmpty()) {
        return nullptr;
    }
    if (!m_binder || m_binder->userId().id != uid) {
        if (m_binder) {
            m_binder->deleteLater(); // it may be the one whose announcement called us
        }
        auto *self = const_cast<CachedSelfUser *>(this);
        m_starting = true;
        m_binder = new UserDataStreamBuilder(
            UserId::fromUid(uid),
            [self, uid](const UserPtr &) {
                // Not while the follower is being made: a listener would call back in here before
                // it is stored (the caller takes that first record from the return value).
                if (!self->m_starting && self->m_binder && self->m_binder->userId().id == uid) {
                    Q_EMIT self->changed();
                }
            },
            self, m_users);
        m_starting = false;
    }
    return m_binder->user();
}

} // namespace zeph
