#pragma once

#include "ui/widgets/user/user_source.h"

#include <QList>
#include <QObject>

#include <functional>

namespace zeph {

/// Follows a list of persons and bots: one entry per id, in order, null where not yet known.
/// An update fills the first position of its uid only.
class UsersDataStreamBuilder final : public QObject, private UserSource::Listener {
    Q_OBJECT
public:
    using Builder = std::function<void(const QList<UserPtr> &users)>;

    UsersDataStreamBuilder(QList<UserId> ids, Builder onUsers, QObject *parent,
                           UserSource &source);
    ~UsersDataStreamBuilder() override;

    /// The parent's rebuild: takes the ids again (changed or not) and publishes the new list.
    void setUserIds(QList<UserId> ids);
    [[nodiscard]] const QList<UserPtr> &users() const { return m_users; }

private:
    void initUsers(QList<UserId> ids);
    void userPublished(const UserPtr &user) override;
    UserSource &m_source;
    QList<UserId> m_ids;
    QList<UserPtr> m_users;
    Builder m_onUsers;
};

} // namespace zeph
