#include "user_widgets_test_support.h"

#include "data/data/user_data_provider.h"
#include "support/async_test.h"
#include "env_service/env_table.h"
#include "ui/widgets/user/nav_data_stream_builder.h"
#include "ui/widgets/user/route_source.h"
#include "ui/widgets/user/provider_user_source.h"
#include "ui/widgets/user/robot_data_stream_builder.h"
#include "ui/widgets/user/user_binder_view.h"
#include "ui/widgets/user/user_data_stream_builder.h"
#include "ui/widgets/user/users_data_stream_builder.h"

#include <QDateTime>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace user_widgets_test;

namespace {
QStringList namesOf(const QList<UserPtr> &users)
{
    QStringList names;
    for (const auto &user : users) {
        names.append(user ? user->name : QStringLiteral("-"));
    }
    return names;
}
} // namespace

TEST(UserDataStreamBuilder, CachedUserIsFirstAndUnknownUserArrivesFromTheCache)
{
    FakeUserSource source;
    source.put(person("1", "Ann"));
    QStringList seen;
    UserDataStreamBuilder cached(UserId::fromUid("1"), [&](const UserPtr &u) { seen.append(u ? u->name : "-"); },
                                 nullptr, source);
    UserDataStreamBuilder unknown(UserId::fromUid("2"), [&](const UserPtr &u) { seen.append(u ? u->name : "-"); },
                                  nullptr, source);
    EXPECT_EQ(seen, QStringList({"Ann", "-"}));
    EXPECT_EQ(source.fetched, QList<UserId>{UserId::fromUid("2")});
    source.put(person("2", "Bo"));
    source.put(person("3", "Cy")); // nobody follows 3
    EXPECT_EQ(seen, QStringList({"Ann", "-", "Bo"}));
}

TEST(UserDataStreamBuilder, SwitchingKeepsThePreviousUserAndIgnoresItsLateUpdates)
{
    FakeUserSource source;
    source.put(person("1", "Ann"));
    UserDataStreamBuilder binder(UserId::fromUid("1"), nullptr, nullptr, source);
    binder.setUserId(UserId::fromUid("2"));
    EXPECT_EQ(binder.user()->name, "Ann");
    source.put(person("1", "Ann later"));
    EXPECT_EQ(binder.user()->name, "Ann");
    EXPECT_EQ(source.listenerCount("1"), 0);
    source.put(person("2", "Bo"));
    EXPECT_EQ(binder.user()->name, "Bo");
    // A cached id shows at once.
    binder.setUserId(UserId::fromUid("1"));
    EXPECT_EQ(binder.user()->name, "Ann later");
}

TEST(UsersDataStreamBuilder, ListRulesForEmptyDuplicateAndBotIds)
{
    FakeUserSource source;
    int calls = 0;
    QList<UserPtr> last;
    UsersDataStreamBuilder empty({}, [&](const QList<UserPtr> &users) { ++calls; last = users; }, nullptr, source);
    EXPECT_EQ(calls, 1); // the first value, no event
    EXPECT_TRUE(last.isEmpty());

    source.put(person("1", "Ann"));
    const UserId bot{"9", true, RobotType::music};
    UsersDataStreamBuilder list({UserId::fromUid("1"), UserId::fromUid("2"), UserId::fromUid("1"), bot},
                                [&](const QList<UserPtr> &users) { last = users; }, nullptr, source);
    EXPECT_EQ(namesOf(last), QStringList({"Ann", "-", "Ann", "-"}));
    EXPECT_TRUE(source.fetched.contains(UserId::fromUid("2")));
    EXPECT_TRUE(source.fetched.contains(bot));
    source.put(person("1", "Ann 2"));
    EXPECT_EQ(namesOf(last), QStringList({"Ann 2", "-", "Ann", "-"}));
    source.put(robot("9", RobotType::music, "DJ"));
    EXPECT_EQ(namesOf(last), QStringList({"Ann 2", "-", "Ann", "DJ"}));
    list.setUserIds({UserId::fromUid("2")});
    EXPECT_EQ(namesOf(last), QStringList({"-"}));
    EXPECT_EQ(source.listenerCount("1"), 0);
}

TEST(RobotDataStreamBuilder, BotsAreToldApartByTypeOnly)
{
    FakeUserSource source;
    RobotUserPtr a;
    RobotUserPtr b;
    RobotDataStreamBuilder first("b1", RobotType::music, [&](const RobotUserPtr &r) { a = r; }, nullptr, source);
    RobotDataStreamBuilder second("b2", RobotType::music, [&](const RobotUserPtr &r) { b = r; }, nullptr, source);
    EXPECT_EQ(source.robotInfoFetched, QList<RobotType>({RobotType::music, RobotType::music}));
    source.put(robot("b1", RobotType::music, "DJ"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->name, "DJ");
    source.put(robot("c", RobotType::chat, "Chat"));
    EXPECT_EQ(a->name, "DJ");
}

TEST(UserSource, ABinderEndingAnotherDuringDispatchIsSafe)
{
    FakeUserSource source;
    auto *victim = new UserDataStreamBuilder(UserId::fromUid("1"), nullptr, nullptr, source);
    int victimCalls = 0;
    UserDataStreamBuilder killer(UserId::fromUid("1"), [&](const UserPtr &u) {
        if (u) {
            delete victim;
            victim = nullptr;
        }
    }, nullptr, source);
    auto survivor = std::make_unique<UserDataStreamBuilder>(UserId::fromUid("1"), [&](const UserPtr &u) {
        victimCalls += u ? 1 : 0;
    }, nullptr, source);
    source.put(person("1", "Ann"));
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(victimCalls, 1);
    EXPECT_EQ(source.listenerCount("1"), 2);
}

class MemberListTest : public testing::Test {
protected:
    void SetUp() override { zeph::UserDataProvider::instance().resetForTest(); }
    void TearDown() override { zeph::UserDataProvider::instance().resetForTest(); }
};

TEST_F(MemberListTest, RowsBoundToTheUserCacheFollowItLive)
{
    auto &cache = zeph::UserDataProvider::instance();
    ProviderUserSource source(cache);
    for (int i = 1; i <= 3; ++i) {
        cache.putUser(person(QString::number(i), QStringLiteral("member %1").arg(i)));
    }
    QWidget list;
    auto *layout = new QVBoxLayout(&list);
    QList<UserBinderView *> rows;
    for (int i = 1; i <= 3; ++i) {
        auto *row = new UserBinderView(UserId::fromUid(QString::number(i)), [](QWidget *current, const UserPtr &user) {
            auto *label = current != nullptr ? static_cast<QLabel *>(current) : new QLabel;
            label->setText(user ? user->name : QString());
            return label;
        }, &list, source);
        layout->addWidget(row);
        rows.append(row);
    }
    auto textOf = [&](int row) { return static_cast<QLabel *>(rows[row]->content())->text(); };
    EXPECT_EQ(textOf(1), "member 2");

    cache.updateCache(*person("2", "renamed"), QDateTime::currentDateTime().addSecs(1));
    EXPECT_TRUE(test_support::waitFor([&] { return textOf(1) == "renamed"; }, std::chrono::milliseconds(1000)));
    EXPECT_EQ(textOf(0), "member 1");
    EXPECT_EQ(textOf(2), "member 3");
    EXPECT_EQ(source.listenerCount("2"), 1);
    delete rows.takeAt(1);
    EXPECT_EQ(source.listenerCount("2"), 0);
}

namespace {
class FakeRoutes final : public RouteSource {
public:
    QString path;
    [[nodiscard]] QString routePath() const override { return path; }
    void go(const QString &next)
    {
        path = next;
        Q_EMIT routePathChanged(next);
    }
};

class NavTest : public testing::Test {
protected:
    void SetUp() override { setSwitches({}); }
    void TearDown() override { env_service::EnvTable::instance().resetForTest(); }
    void setSwitches(const QList<std::pair<QString, QString>> &values)
    {
        env_service::EnvMap env;
        for (const auto &[name, value] : values) {
            env.set(name, value);
        }
        env_service::EnvTable::instance().resetForTest(env, m_dir.filePath("wendro"));
        env_service::EnvTable::instance().ensureSync();
    }
    QTemporaryDir m_dir;
};
} // namespace

TEST_F(NavTest, PagesOffTheRouteDropTheirContent)
{
    EXPECT_TRUE(NavDataStreamBuilder::checkVisible("/chat", ""));
    EXPECT_TRUE(NavDataStreamBuilder::checkVisible("/chat", "/chat/friend"));
    EXPECT_FALSE(NavDataStreamBuilder::checkVisible("/discovery", "/chat/friend"));
    EXPECT_FALSE(NavDataStreamBuilder::checkVisible("/Chat", "/chat"));

    FakeRoutes routes;
    routes.path = QStringLiteral("/chat/friend");
    QWidget chatPage;
    QWidget discoveryPage;
    QWidget areaPage;
    auto build = [] { return new QLabel("content"); };
    auto *chatNav = new NavDataStreamBuilder(QStringLiteral("/chat"), build, &chatPage, &routes);
    auto *discoveryNav = new NavDataStreamBuilder(QStringLiteral("/discovery"), build, &discoveryPage, &routes);
    auto *areaNav = new NavDataStreamBuilder(QStringLiteral("/area"), build, &areaPage, &routes);
    EXPECT_TRUE(chatNav->isContentShown());
    EXPECT_FALSE(discoveryNav->isContentShown());
    routes.go(QString());
    EXPECT_TRUE(discoveryNav->isContentShown());
    routes.go(QStringLiteral("/discovery"));
    EXPECT_FALSE(chatNav->isContentShown());
    EXPECT_FALSE(areaNav->isContentShown());

    setSwitches({{"ZEPH_FORCE_CLOSE_LOW_MEMORY_IN_MAIN_WINDOW", "true"}});
    routes.go(QStringLiteral("/setting"));
    EXPECT_TRUE(chatNav->isContentShown());
    setSwitches({{"ZEPH_FORCE_CLOSE_LOW_MEMORY_IN_MAIN_WINDOW", "true"}, {"ZEPH_DEV_ENABLED_FORCE_NAV_SIZED_BOX", "true"}});
    routes.go(QStringLiteral("/chat"));
    EXPECT_FALSE(chatNav->isContentShown());
}
