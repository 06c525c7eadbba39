#pragma once

#include "data/models/area_detail.h"
#include "data/models/user.h"
#include "data/models/user_id.h"
#include "etc/helpers/future_cache_mixin.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <functional>
#include <optional>

namespace zeph {

using UserPtr = std::shared_ptr<const User>;
using RobotUserPtr = std::shared_ptr<const RobotUser>;

/// The process-wide cache of people and bots: synchronous reads of what is known, one fetch
/// per id at a time for what is not, the newest fetched copy wins, and every accepted or
/// refused update is announced on `stream`. Users are handed out assembled: a person carries
/// the playing state held for that id.
class UserDataProvider final : public QObject, private FutureCacheMixin {
    Q_OBJECT

public:
    [[nodiscard]] static UserDataProvider &instance();

    /// The cached user, or a fetched one; null for the empty id of a person or a failure.
    [[nodiscard]] QCoro::Task<UserPtr> getUser(UserId id);
    [[nodiscard]] UserPtr getUserSync(const UserId &id) const;
    /// Fetches the profile (one fetch per id at a time) and accepts it.
    [[nodiscard]] QCoro::Task<UserPtr> getUserInfo(QString uid);
    /// All ids at once, in their order, without the ones that gave none.
    [[nodiscard]] QCoro::Task<QList<UserPtr>> getUsers(QStringList uids);
    [[nodiscard]] QCoro::Task<QList<UserPtr>> getUsersFilterByNames(QStringList uids, QString filter);
    [[nodiscard]] QCoro::Task<RobotUserPtr> getRobot(UserId id);
    [[nodiscard]] RobotUserPtr getRobotSync(const UserId &id) const;
    /// Fetches the bot user of the type (one fetch per type at a time) and accepts it.
    [[nodiscard]] QCoro::Task<RobotUserPtr> getRobotInfo(RobotType type);

    /// Accepts a user fetched at `fetchedAt` unless a copy fetched at that time or later is
    /// held, then announces the assembled user either way.
    void updateCache(const User &user, const QDateTime &fetchedAt);
    /// Announces the assembled user of the id; nothing for an unknown id.
    void triggerStream(const QString &uid);
    /// Starts the bot users: the music bots get playback on at 0.15 unless a volume is set.
    void initRobots();
    /// The music bots' part of `initRobots`: ends once their volumes are set or left alone.
    QCoro::Task<> initMusicRobots();

    /// The user's member level in the area; 1 when unknown.
    [[nodiscard]] QCoro::Task<int> personRole(QString areaId, QString uid);
    [[nodiscard]] QCoro::Task<QList<AreaDetail>> getMutualAreas(QString uid);
    [[nodiscard]] QCoro::Task<QList<UserPtr>> getMutualFriends(QString uid);
    /// The avatar of the previous copy of the user who now has this avatar (compared without
    /// the "sign" parameter); "" when none.
    [[nodiscard]] QString getLastAvatar(const QString &avatar) const;

    /// Stores a playing state for the id (the area member list writes these), or drops it.
    void setPlayingState(const QString &uid, std::optional<UserPlayingState> state);
    /// Accepts a user with the current time.
    void putUser(std::shared_ptr<const User> user);
    /// Forgets the cached copy of the user (the playing state stays), so the next read fetches
    /// the user again.
    void removeMemberById(const QString &uid);
    /// Cache lookup without network: none when unknown; a bot as stored; otherwise a copy of
    /// the cached user carrying the playing state held for that id.
    [[nodiscard]] UserPtr assembleUser(const QString &uid) const;
    /// The cached user's name, for texts that show mentions by name; none when not cached.
    [[nodiscard]] std::optional<QString> cachedName(const QString &uid) const;
    /// `cachedName` of this cache as a function, for the record helpers that take a name lookup.
    [[nodiscard]] std::function<std::optional<QString>(const QString &)> names() const
    {
        return [this](const QString &uid) { return cachedName(uid); };
    }

    /// Test-only: forget everything.
    void resetForTest();

Q_SIGNALS:
    /// Every assembled user after an update, delivered after the current step of the event loop.
    void stream(const zeph::UserPtr &user);

private:
    UserDataProvider() = default;
    void accept(UserPtr user, const QDateTime &fetchedAt);
    QCoro::Task<UserPtr> fetchUser(QString uid);
    QCoro::Task<RobotUserPtr> fetchRobot(RobotType type);

    QHash<QString, UserPtr> m_users;
    QStringList m_order; ///< user ids in the order they were first cached
    QHash<QString, QDateTime> m_fetchTimes;
    QHash<QString, UserPtr> m_previous;
    QHash<QString, UserPlayingState> m_playingStates;
    QHash<int, QString> m_robotIds; ///< by RobotType
};

/// "UserId(id: 1, isBot: false, botType: RobotType.unknown)", as the logs show it.
[[nodiscard]] QString toString(const UserId &id);

} // namespace zeph
