#pragma once

#include "data/models/user.h"

#include <QHash>
#include <QString>

#include <memory>

namespace zeph {

/// Process-wide user cache. Only the in-memory part exists here; fetching belongs to the
/// data-provider layer that fills it from REST and socket results.
class UserDataProvider {
public:
    [[nodiscard]] static UserDataProvider &instance();

    /// Stores a user (or `RobotUser`) under its uid.
    void putUser(std::shared_ptr<const User> user);
    void setPlayingState(const QString &uid, std::optional<UserPlayingState> state);
    /// Cache lookup without network: none when unknown; a bot as stored; otherwise a copy of
    /// the cached user carrying the playing state held for that id.
    [[nodiscard]] std::shared_ptr<const User> assembleUser(const QString &uid) const;

    void resetForTest();

private:
    UserDataProvider() = default;
    QHash<QString, std::shared_ptr<const User>> m_users;
    QHash<QString, UserPlayingState> m_playingStates;
};

} // namespace zeph
