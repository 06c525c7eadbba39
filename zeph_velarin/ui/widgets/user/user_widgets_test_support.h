#pragma once

#include "ui/widgets/user/card_data_source.h"
#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/user_source.h"
#include "ui/widgets/user/view_sources.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace user_widgets_test {

using namespace zeph;

[[nodiscard]] inline UserPtr person(const QString &uid, const QString &name, const QString &avatar = {},
                                    UserRoles role = UserRoles::normal)
{
    auto user = std::make_shared<User>();
    user->uid = uid;
    user->name = name;
    user->avatar = avatar;
    user->role = role;
    return user;
}

[[nodiscard]] inline RobotUserPtr robot(const QString &uid, RobotType type, const QString &name)
{
    auto user = std::make_shared<RobotUser>();
    user->uid = uid;
    user->botType = type;
    user->name = name;
    return user;
}

/// An in-memory user cache: `put` stores and publishes, fetches are recorded.
class FakeUserSource final : public UserSource {
public:
    QHash<QString, UserPtr> users;
    QList<UserId> fetched;
    QList<RobotType> robotInfoFetched;
    QHash<QString, QString> lastAvatars;

    void put(const UserPtr &user)
    {
        users.insert(user->uid, user);
        publish(user);
    }
    [[nodiscard]] UserPtr userSync(const UserId &id) const override { return users.value(id.id); }
    [[nodiscard]] RobotUserPtr robotSync(const UserId &id) const override
    {
        for (const auto &user : users) {
            auto bot = std::dynamic_pointer_cast<const RobotUser>(user);
            if (bot && bot->botType == id.botType) {
                return bot;
            }
        }
        return nullptr;
    }
    void fetchUser(const UserId &id) override { fetched.append(id); }
    void fetchRobot(const UserId &id) override { fetched.append(id); }
    void fetchRobotInfo(RobotType type) override { robotInfoFetched.append(type); }
    [[nodiscard]] QString lastAvatar(const QString &avatar) const override { return lastAvatars.value(avatar); }
};

/// An image cache in memory: downloads complete when the test says so.
class FakeImageSource final : public ImageSource {
public:
    QHash<QString, QString> paths;
    QList<QString> missing;
    struct Pending {
        QString url;
        ImageCacheType type;
        std::function<void(const QString &)> done;
        QPointer<QObject> context;
    };
    QList<Pending> pending;

    [[nodiscard]] QString cachedPath(const QString &url) const override { return paths.value(url); }
    void cache(const ImageCacheType &type, const QString &url, QObject *context,
               std::function<void(const QString &)> done) override
    {
        pending.append(Pending{url, type, std::move(done), context});
    }
    void reportFileMissing(const QString &url, const ImageCacheType &) override
    {
        missing.append(url);
        paths.remove(url);
    }
    /// Completes the oldest download with `path`.
    void complete(const QString &path)
    {
        auto next = pending.takeFirst();
        if (!path.isEmpty()) {
            paths.insert(next.url, path);
        }
        if (next.context) {
            next.done(path);
        }
    }
};

/// Profiles answered when the test says so.
class FakeCardSource final : public CardDataSource {
public:
    struct Pending {
        QString uid;
        QPointer<QObject> context;
        std::function<void(const UserDetail &)> done;
    };
    QList<Pending> pending;
    int selfRefreshes = 0;
    InfoDetailData self;

    void requestDetail(const QString &uid, QObject *context, std::function<void(const UserDetail &)> done) override
    {
        pending.append({uid, context, std::move(done)});
    }
    void refreshSelf() override { ++selfRefreshes; }
    [[nodiscard]] InfoDetailData selfInfo() const override { return self; }
    void answer(const UserDetail &detail)
    {
        auto next = pending.takeFirst();
        if (next.context) {
            next.done(detail);
        }
    }
};

/// A test's people, pictures and cards, and the views' sources over them (no video frames).
struct FakeViewSources {
    FakeUserSource users;
    FakeImageSource images;
    FakeCardSource cards;
    [[nodiscard]] ViewSources views() { return ViewSources{users, images, cards, nullptr}; }
};

} // namespace user_widgets_test
