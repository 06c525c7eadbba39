#pragma once

#include "ui/widgets/user/user_source.h"

namespace zeph {

class UserDataProvider;

/// The user binders' source over a user cache: reads and fetches go to the `UserDataProvider` it
/// is given, and every user on its stream is published to the binders of that user.
class ProviderUserSource final : public UserSource {
    Q_OBJECT
public:
    explicit ProviderUserSource(UserDataProvider &provider, QObject *parent = nullptr);

    [[nodiscard]] UserPtr userSync(const UserId &id) const override;
    [[nodiscard]] RobotUserPtr robotSync(const UserId &id) const override;
    void fetchUser(const UserId &id) override;
    void fetchRobot(const UserId &id) override;
    void fetchRobotInfo(RobotType type) override;
    [[nodiscard]] QString lastAvatar(const QString &avatar) const override;

private:
    UserDataProvider &m_provider;
};

} // namespace zeph
