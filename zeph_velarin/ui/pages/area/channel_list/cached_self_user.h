#pragma once

#include "ui/widgets/user/user_source.h"
#include "ui/pages/area/channel_list/self_user_source.h"

#include <QObject>
#include <QPointer>

namespace zeph {

class AuthDataProvider;
class UserDataStreamBuilder;

/// The signed-in user from the user cache: follows the uid signed in when the record is asked
/// for, and announces every newer record of it.
class CachedSelfUser final : public SelfUserSource {
    Q_OBJECT
public:
    /// `identity`: whose record it follows; `users` null: the views' source (`UserSource::current`).
    explicit CachedSelfUser(AuthDataProvider &identity, UserSource &users, QObject *parent = nullptr);
    [[nodiscard]] UserPtr self() const override;

private:
    AuthDataProvider &m_identity;
    UserSource &m_users;
    mutable QPointer<UserDataStreamBuilder> m_binder;
    mutable bool m_starting = false;
};

} // namespace zeph
