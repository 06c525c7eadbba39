#include "ui/widgets/user/users_data_stream_builder.h"

#include <QSet>

namespace zeph {

UsersDataStreamBuilder::UsersDataStreamBuilder(QList<UserId> ids, Builder onUsers, QObject *parent,
                                               UserSource &source)
    : QObject(parent)
    , m_source(source)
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

} // namespace zeph
