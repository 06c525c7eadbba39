#pragma once

#include "data/models/robot_type.h"
#include "data/models/user.h"
#include "data/models/user_id.h"

#include <QHash>
#include <QObject>
#include <QVarLengthArray>

#include <memory>

namespace zeph {

class EmojiDataProvider;

using UserPtr = std::shared_ptr<const User>;
using RobotUserPtr = std::shared_ptr<const RobotUser>;

/// What the user binders need of the user cache. Implementations call `publish` for every user
/// the cache announces; the source hands it only to the binders of that user (an index from uid,
/// and from bot type, to live binders), so an update costs what that user's binders cost.
class UserSource : public QObject {
    Q_OBJECT
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void userPublished(const UserPtr &user) = 0;
    };

    ~UserSource() override;

    [[nodiscard]] virtual UserPtr userSync(const UserId &id) const = 0;
    [[nodiscard]] virtual RobotUserPtr robotSync(const UserId &id) const = 0;
    /// Fetches without waiting; the result arrives through `publish`.
    virtual void fetchUser(const UserId &id) = 0;
    virtual void fetchRobot(const UserId &id) = 0;
    virtual void fetchRobotInfo(RobotType type) = 0;
    /// The previous avatar of the user who now has `avatar`; "" when none.
    [[nodiscard]] virtual QString lastAvatar(const QString &avatar) const = 0;
    /// The signed-in user's uid ("" when unknown) and the emoji table, for the message rows a
    /// source serves outside a timeline (their pills and lone emojis); none by default.
    [[nodiscard]] virtual QString signedInUid() const { return {}; }
    [[nodiscard]] virtual const EmojiDataProvider *emojiTable() const { return nullptr; }

    /// The source views use unless given one: the replacement set with `setCurrent`, else the
    /// application's (`setApplicationSource`), else one that knows nobody and fetches nothing.
    [[nodiscard]] static UserSource &current();
    /// Replaces the current source (null restores the application's); the caller keeps ownership.
    static void setCurrent(UserSource *source);
    /// The application's source (the start-up code installs the session's user cache); the
    /// caller keeps ownership.
    static void setApplicationSource(UserSource *source);

    void listen(const QString &uid, Listener *listener);
    void unlisten(const QString &uid, Listener *listener);
    void listenRobot(RobotType type, Listener *listener);
    void unlistenRobot(RobotType type, Listener *listener);
    [[nodiscard]] qsizetype listenerCount(const QString &uid) const { return m_byUid.value(uid).size(); }

    /// Hands `user` to the listeners of its uid and, for a bot, to those of its type.
    void publish(const UserPtr &user);

protected:
    explicit UserSource(QObject *parent = nullptr) : QObject(parent) {}

private:
    using Listeners = QVarLengthArray<Listener *, 2>;
    void dispatch(const Listeners &listeners, const UserPtr &user, const QHash<QString, Listeners> *uidIndex,
                  const QString &uid, RobotType type);
    QHash<QString, Listeners> m_byUid;
    QHash<int, Listeners> m_byRobotType;
    quint64 m_removals = 0;
};

} // namespace zeph
