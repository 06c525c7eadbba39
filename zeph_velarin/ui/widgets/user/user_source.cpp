#include "ui/widgets/user/user_source.h"

namespace zeph {

namespace {
UserSource *g_current = nullptr;
UserSource *g_application = nullptr;

/// Until a source is installed: nobody is known and nothing is fetched.
class NoUserSource final : public UserSource {
public:
    [[nodiscard]] UserPtr userSync(const UserId &) const override { return nullptr; }
    [[nodiscard]] RobotUserPtr robotSync(const UserId &) const override { return nullptr; }
    void fetchUser(const UserId &) override {}
    void fetchRobot(const UserId &) override {}
    void fetchRobotInfo(RobotType) override {}
    [[nodiscard]] QString lastAvatar(const QString &) const override { return {}; }
};

template <class Index, class Key>
void removeFrom(Index &index, const Key &key, UserSource::Listener *listener)
{
    auto it = index.find(key);
    if (it == index.end()) {
        return;
    }
    auto &list = it.value();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i] == listener) {
            list.remove(i);
            break;
        }
    }
    if (list.isEmpty()) {
        index.erase(it);
    }
}
} // namespace

UserSource::~UserSource()
{
    if (g_current == this) {
        g_current = nullptr;
    }
    if (g_application == this) {
        g_application = nullptr;
    }
}

UserSource &UserSource::current()
{
    if (g_current != nullptr) {
        return *g_current;
    }
    if (g_application != nullptr) {
        return *g_application;
    }
    static auto *nobody = new NoUserSource;
    return *nobody;
}

void UserSource::setApplicationSource(UserSource *source)
{
    g_application = source;
}

void UserSource::setCurrent(UserSource *source)
{
    g_current = source;
}

void UserSource::listen(const QString &uid, Listener *listener)
{
    m_byUid[uid].append(listener);
}

void UserSource::unlisten(const QString &uid, Listener *listener)
{
    ++m_removals;
    removeFrom(m_byUid, uid, listener);
}

void UserSource::listenRobot(RobotType type, Listener *listener)
{
    m_byRobotType[int(type)].append(listener);
}

void UserSource::unlistenRobot(RobotType type, Listener *listener)
{
    ++m_removals;
    removeFrom(m_byRobotType, int(type), listener);
}

void UserSource::dispatch(const Listeners &listeners, const UserPtr &user, const QHash<QString, Listeners> *uidIndex,
                          const QString &uid, RobotType type)
{
    // A listener may end other listeners while it runs: after any removal, call only those
    // still registered.
    const Listeners snapshot = listeners;
    const quint64 removals = m_removals;
    for (Listener *listener : snapshot) {
        if (m_removals != removals) {
            const Listeners &now = uidIndex != nullptr ? uidIndex->value(uid) : m_byRobotType.value(int(type));
            if (!now.contains(listener)) {
                continue;
            }
        }
        listener->userPublished(user);
    }
}

void UserSource::publish(const UserPtr &user)
{
    if (!user) {
        return;
    }
    if (auto it = m_byUid.constFind(user->uid); it != m_byUid.constEnd()) {
        dispatch(it.value(), user, &m_byUid, user->uid, RobotType::unknown);
    }
    if (const auto *robot = dynamic_cast<const RobotUser *>(user.get())) {
        if (auto it = m_byRobotType.constFind(int(robot->botType)); it != m_byRobotType.constEnd()) {
            dispatch(it.value(), user, nullptr, {}, robot->botType);
        }
    }
}

} // namespace zeph
