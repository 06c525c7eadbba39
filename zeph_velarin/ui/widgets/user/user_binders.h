#pragma once

#include "ui/widgets/user/user_source.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

/// Follows one person: calls `onUser` with the cached user at once (null when unknown, which
/// starts a fetch) and again whenever the cache announces a newer record of the followed id.
/// Late records of an id no longer followed never arrive.
class UserDataStreamBuilder final : public QObject, private UserSource::Listener {
    Q_OBJECT
public:
    using Builder = std::function<void(const UserPtr &user)>;

    UserDataStreamBuilder(UserId id, Builder onUser, QObject *parent = nullptr, UserSource *source = nullptr);
    ~UserDataStreamBuilder() override;

    /// Follows another id; until its user is known the last user stays current.
    void setUserId(const UserId &id);
    [[nodiscard]] const UserId &userId() const { return m_id; }
    [[nodiscard]] const UserPtr &user() const { return m_user; }

private:
    void userPublished(const UserPtr &user) override;
    UserSource &m_source;
    UserId m_id;
    Builder m_onUser;
    UserPtr m_user;
};

/// Follows a list of persons and bots: one entry per id, in order, null where not yet known.
/// An update fills the first position of its uid only.
class UsersDataStreamBuilder final : public QObject, private UserSource::Listener {
    Q_OBJECT
public:
    using Builder = std::function<void(const QList<UserPtr> &users)>;

    UsersDataStreamBuilder(QList<UserId> ids, Builder onUsers, QObject *parent = nullptr,
                           UserSource *source = nullptr);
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

/// Follows one bot. The cache keeps one bot per `RobotType`, so bots are told apart by type.
class RobotDataStreamBuilder final : public QObject, private UserSource::Listener {
    Q_OBJECT
public:
    using Builder = std::function<void(const RobotUserPtr &robot)>;

    RobotDataStreamBuilder(QString botId, RobotType type, Builder onRobot, QObject *parent = nullptr,
                           UserSource *source = nullptr);
    ~RobotDataStreamBuilder() override;

    /// Follows another bot when the id text differs (the type alone is not compared).
    void setRobot(const QString &botId, RobotType type);
    [[nodiscard]] UserId robotId() const { return UserId{m_botId, true, m_type}; }
    [[nodiscard]] const RobotUserPtr &robot() const { return m_robot; }

private:
    void userPublished(const UserPtr &user) override;
    UserSource &m_source;
    QString m_botId;
    RobotType m_type = RobotType::unknown;
    Builder m_onRobot;
    RobotUserPtr m_robot;
};

/// A view whose content follows one person: `build` makes the content for the latest user
/// (null while unknown) and may update and return the current content instead of a new one.
class UserBinderView final : public QWidget {
    Q_OBJECT
public:
    using Build = std::function<QWidget *(QWidget *current, const UserPtr &user)>;

    UserBinderView(UserId id, Build build, QWidget *parent = nullptr, UserSource *source = nullptr);
    void setUserId(const UserId &id) { m_binder->setUserId(id); }
    [[nodiscard]] QWidget *content() const { return m_content; }
    [[nodiscard]] const UserPtr &user() const { return m_binder->user(); }

private:
    void rebuild(const UserPtr &user);
    Build m_build;
    QPointer<QWidget> m_content;
    UserDataStreamBuilder *m_binder = nullptr;
};

} // namespace zeph
