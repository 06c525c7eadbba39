#include "ui/widgets/user/user_binders.h"

#include <QSet>
#include <QVBoxLayout>

namespace zeph {

UserDataStreamBuilder::UserDataStreamBuilder(UserId id, Builder onUser, QObject *parent, UserSource *source)
    : QObject(parent)
    , m_source(source != nullptr ? *source : UserSource::current())
    , m_id(std::move(id))
    , m_onUser(std::move(onUser))
{
    m_source.listen(m_id.id, this);
    m_user = m_source.userSync(m_id);
    if (!m_user) {
        m_source.fetchUser(m_id);
    }
    if (m_onUser) {
        m_onUser(m_user);
    }
}

UserDataStreamBuilder::~UserDataStreamBuilder()
{
    m_source.unlisten(m_id.id, this);
}

void UserDataStreamBuilder::setUserId(const UserId &id)
{
    if (id == m_id) {
        return;
    }
    m_source.unlisten(m_id.id, this);
    m_id = id;
    m_source.listen(m_id.id, this);
    if (auto known = m_source.userSync(m_id)) {
        userPublished(known);
    } else {
        m_source.fetchUser(m_id);
    }
}

void UserDataStreamBuilder::userPublished(const UserPtr &user)
{
    if (!user || user->uid != m_id.id) {
        return;
    }
    m_user = user;
    if (m_onUser) {
        m_onUser(m_user);
    }
}

UsersDataStreamBuilder::UsersDataStreamBuilder(QList<UserId> ids, Builder onUsers, QObject *parent,
                                               UserSource *source)
    : QObject(parent)
    , m_source(source != nullptr ? *source : UserSource::current())
    , m_onUsers(std::move(onUsers))
{
    initUsers(std::move(ids));
    // The first list is the view's first value: hand it over once, without an event.
    if (m_onUsers) {
        m_onUsers(m_users);
    }
}

UsersDataStreamBuilder::~UsersDataStreamBuilder()
{
    QSet<QString> seen;
    for (const auto &id : m_ids) {
        if (!seen.contains(id.id)) {
            seen.insert(id.id);
            m_source.unlisten(id.id, this);
        }
    }
}

void UsersDataStreamBuilder::setUserIds(QList<UserId> ids)
{
    initUsers(std::move(ids));
}

void UsersDataStreamBuilder::initUsers(QList<UserId> ids)
{
    const bool hadIds = !m_ids.isEmpty();
    QSet<QString> before;
    for (const auto &id : m_ids) {
        before.insert(id.id);
    }
    QSet<QString> after;
    for (const auto &id : ids) {
        after.insert(id.id);
    }
    for (const QString &uid : before) {
        if (!after.contains(uid)) {
            m_source.unlisten(uid, this);
        }
    }
    for (const QString &uid : after) {
        if (!before.contains(uid)) {
            m_source.listen(uid, this);
        }
    }
    m_ids = std::move(ids);
    m_users.clear();
    m_users.reserve(m_ids.size());
    for (const auto &id : m_ids) {
        m_users.append(id.isBot ? UserPtr(m_source.robotSync(id)) : m_source.userSync(id));
    }
    QSet<QString> known;
    for (const auto &user : m_users) {
        if (user) {
            known.insert(user->uid);
        }
    }
    for (const auto &id : m_ids) {
        if (!known.contains(id.id)) {
            if (id.isBot) {
                m_source.fetchRobot(id);
            } else {
                m_source.fetchUser(id);
            }
        }
    }
    if (hadIds && m_onUsers) {
        m_onUsers(m_users);
    }
}

void UsersDataStreamBuilder::userPublished(const UserPtr &user)
{
    if (!user) {
        return;
    }
    for (qsizetype i = 0; i < m_ids.size(); ++i) {
        if (m_ids[i].id == user->uid) {
            m_users[i] = user;
            if (m_onUsers) {
                m_onUsers(m_users);
            }
            return;
        }
    }
}

RobotDataStreamBuilder::RobotDataStreamBuilder(QString botId, RobotType type, Builder onRobot, QObject *parent,
                                               UserSource *source)
    : QObject(parent)
    , m_source(source != nullptr ? *source : UserSource::current())
    , m_botId(std::move(botId))
    , m_type(type)
    , m_onRobot(std::move(onRobot))
{
    m_robot = m_source.robotSync(robotId());
    m_source.listenRobot(m_type, this);
    if (!m_robot) {
        m_source.fetchRobotInfo(m_type);
    }
    if (m_onRobot) {
        m_onRobot(m_robot);
    }
}

RobotDataStreamBuilder::~RobotDataStreamBuilder()
{
    m_source.unlistenRobot(m_type, this);
}

void RobotDataStreamBuilder::setRobot(const QString &botId, RobotType type)
{
    if (botId == m_botId) {
        return;
    }
    m_source.unlistenRobot(m_type, this);
    m_botId = botId;
    m_type = type;
    m_source.listenRobot(m_type, this);
    if (auto known = m_source.robotSync(robotId())) {
        userPublished(known);
    } else {
        m_source.fetchRobot(robotId());
    }
}

void RobotDataStreamBuilder::userPublished(const UserPtr &user)
{
    auto robot = std::dynamic_pointer_cast<const RobotUser>(user);
    if (!robot || robot->botType != m_type) {
        return;
    }
    m_robot = robot;
    if (m_onRobot) {
        m_onRobot(m_robot);
    }
}

UserBinderView::UserBinderView(UserId id, Build build, QWidget *parent, UserSource *source)
    : QWidget(parent)
    , m_build(std::move(build))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_binder = new UserDataStreamBuilder(std::move(id), [this](const UserPtr &user) { rebuild(user); }, this, source);
}

void UserBinderView::rebuild(const UserPtr &user)
{
    QWidget *next = m_build ? m_build(m_content, user) : nullptr;
    if (next == m_content) {
        return;
    }
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = next;
    if (next != nullptr) {
        layout()->addWidget(next);
    }
}

} // namespace zeph
