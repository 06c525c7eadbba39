#pragma once

#include "ui/widgets/user/card_data_source.h"

#include <QObject>

#include <functional>

namespace zeph {

class AuthDataProvider;
class UserDataProvider;

/// The stand-in served from the user cache: profiles through `UserDataProvider::getUserInfo`,
/// the signed-in user (of `identity`) from the cached copy of the signed-in uid.
class ProviderCardDataSource final : public CardDataSource {
    Q_OBJECT
public:
    ProviderCardDataSource(UserDataProvider &users, AuthDataProvider &identity, QObject *parent = nullptr);
    void requestDetail(const QString &uid, QObject *context, std::function<void(const UserDetail &)> done) override;
    void refreshSelf() override;
    [[nodiscard]] InfoDetailData selfInfo() const override;

private:
    UserDataProvider &m_users;
    AuthDataProvider &m_identity;
};

} // namespace zeph
