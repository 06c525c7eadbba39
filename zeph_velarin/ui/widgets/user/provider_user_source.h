#pragma once

#include "ui/widgets/user/user_source.h"

namespace zeph {

class AuthDataProvider;
class EmojiDataProvider;
class UserDataProvider;

/// The user binders' source over a user cache: reads and fetches go to the `UserDataProvider` it
/// is given, and every user on its stream is published to the binders of that user.
class ProviderUserSource final : public UserSource {
    Q_OBJECT
public:
    explicit ProviderUserSource(UserDataProvider &provider, AuthDataProvider *identity = nullptr,
                                const EmojiDataProvider *emojis = nullptr, QObject *parent = nullptr);

    [[nodiscard]] UserPtr userSync(const UserId &id) const override;
    [[nodiscard]] RobotUserPtr robotSync(const UserId &id) const override;
    void fetchUser(const UserId &id) override;
    void fetchRobot(const UserId &id) override;
    void fetchRobotInfo(RobotType type) override;
    [[nodiscard]] QString lastAvatar(const QString &avatar) const override;
    [[nodiscard]] QString signedInUid() const override;
    [[nodiscard]] const EmojiDataProvider *emojiTable() const override { return m_emojis; }

private:
    UserDataProvider &m_provider;
    AuthDataProvider *m_identity = nullptr;
    const EmojiDataProvider *m_emojis = nullptr;
};

} // namespace zeph
