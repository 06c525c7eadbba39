#include "logic/bloc/permission/permission_bloc.h"

#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "service/account/auth_data_provider.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <gtest/gtest.h>

namespace {

using namespace zeph;
using namespace std::chrono_literals;
using fake_service::Json;

const QString kLoad = QStringLiteral("/client/v1/area/v1/areaSettings/v1/areaRolePrivileges");
const QString kSave = QStringLiteral("/client/v1/area/v1/areaSettings/v1/editRolePrivilege");
const AreaRole kSenior{"senior", "高级管理员", 8};
const AreaRole kAdmin{"admin", "管理员", 4};
const AreaRole kGuest{"member", "成员", 2};

class PermissionBlocTest : public testing::Test {
protected:
    void SetUp() override
    {
        fake_service::installDefaultRoutes(m_service);
        ASSERT_TRUE(m_service.listen());
        http_api::ApiBase::setApiBaseUrl(m_service.httpUrl().toString(QUrl::StripTrailingSlash));
        signIn("10001");
    }
    void TearDown() override
    {
        AuthDataProvider::instance().clear();
        http_api::ApiBase::resetForTest();
    }
    static void signIn(const QString &uid) { AuthDataProvider::instance().setup(uid, "sig-" + uid); }
    int count(const QString &path) const
    {
        int n = 0;
        for (const auto &request : m_service.requests()) {
            n += request.path == path ? 1 : 0;
        }
        return n;
    }
    static bool loaded(const PermissionBloc &bloc, const QString &role)
    {
        return bloc.state().role.id == role && bloc.previousPermissionState() && bloc.previousPermissionState()->role.id == role
            && !bloc.state().permission.isEmpty();
    }
    static bool activeOf(const PermissionState &state, const QString &key)
    {
        for (const AreaPermissionItem &item : state.permission) {
            if (item.key == key) {
                return item.active;
            }
        }
        return false;
    }
    static QString idOf(const PermissionState &state, const QString &key)
    {
        for (const AreaPermissionItem &item : state.permission) {
            if (item.key == key) {
                return item.id;
            }
        }
        return {};
    }

    timing::ScopedTimeScale m_scale{0.01};
    fake_service::FakeService m_service;
};

TEST(PermissionStateViews, ListByLevelCategoryAndTheGuestRule)
{
    auto item = [](const char *id, const char *key, const char *category, bool active) {
        return AreaPermissionItem{id, id, "", category, active, 0, key};
    };
    const QList<AreaPermissionItem> items{item("a1", "MANAGE_CHANNEL", "AREA", true), item("a2", "MANAGE_GROUP", "AREA", false),
                                          item("m1", "MANAGE_ROLE_MEMBER", "MEMBER", true), item("m2", "MOVE_MEMBER", "MEMBER", false),
                                          item("s1", "TOP_MESSAGE", "MESSAGE", false)};
    struct Case {
        const char *name;
        int myLevel;
        int roleLevel;
        int area, member, message;
        bool canEdit;
    };
    const Case cases[] = {
        {"owner sees every item", 16, 4, 2, 2, 1, true},
        {"owner on the guest role loses the member-management item", 16, 2, 2, 1, 1, true},
        {"owner on the owner role reads only", 16, 16, 2, 2, 1, false},
        {"owner on the tourist role reads only", 16, 1, 2, 2, 1, false},
        {"senior admin sees active items only", 8, 4, 1, 1, 0, false},
        {"a guest viewing the guest role sees nothing", 2, 2, 1, 0, 0, false},
    };
    for (const Case &c : cases) {
        const PermissionState state{.myLevel = c.myLevel, .role = AreaRole{"r", "r", c.roleLevel}, .permission = items};
        EXPECT_EQ(state.getPermissionArea().size(), c.area) << c.name;
        EXPECT_EQ(state.getPermissionMember().size(), c.member) << c.name;
        EXPECT_EQ(state.getPermissionMessage().size(), c.message) << c.name;
        EXPECT_EQ(state.displayPermissionCount(), c.area + c.member + c.message) << c.name;
        EXPECT_EQ(state.canEdit(), c.canEdit) << c.name;
    }
}

TEST_F(PermissionBlocTest, NoRoleLoadsNothingUntilOneIsChosen)
{
    PermissionBloc bloc(AuthDataProvider::instance(), 16, AreaRole{});
    ASSERT_TRUE(test_support::flushPosted());
    ASSERT_TRUE(test_support::waitFor([&] { return !bloc.isBusy(); }));
    EXPECT_EQ(count(kLoad), 0);
    EXPECT_EQ(bloc.state().displayPermissionCount(), 0);
    EXPECT_TRUE(bloc.isEqual());

    bloc.add(ChangeSelectedRole{kAdmin});
    ASSERT_TRUE(test_support::waitFor([&] { return loaded(bloc, kAdmin.id); }));
    EXPECT_EQ(bloc.state().permission.size(), 13);
    EXPECT_EQ(m_service.lastRequest(kLoad)->query.queryItemValue("role"), kAdmin.id);
}

TEST_F(PermissionBlocTest, ToggleBackUnlocksAndCancelRestoresTheSnapshot)
{
    PermissionBloc bloc(AuthDataProvider::instance(), 16, kAdmin);
    ASSERT_TRUE(test_support::waitFor([&] { return loaded(bloc, kAdmin.id); }));
    const QList<AreaPermissionItem> loadedItems = bloc.state().permission;
    const QString top = idOf(bloc.state(), "TOP_MESSAGE");
    ASSERT_FALSE(activeOf(bloc.state(), "TOP_MESSAGE"));

    bloc.add(PermissionToEdit{});
    EXPECT_EQ(bloc.state().status, AuthorityItemStatus::editor);
    bloc.add(ChangeOption{top, true});
    EXPECT_FALSE(bloc.isEqual());
    bloc.add(ChangeOption{top, false});
    EXPECT_TRUE(bloc.isEqual()) << "switching back is no change";

    bloc.add(ChangeOption{top, true});
    bloc.add(PermissionCancelEdit{});
    EXPECT_EQ(bloc.state().status, AuthorityItemStatus::display);
    EXPECT_EQ(bloc.state().permission, loadedItems);
    EXPECT_TRUE(bloc.isEqual());
    EXPECT_EQ(count(kSave), 0);
}

TEST_F(PermissionBlocTest, SaveSendsActiveItemsAndMakesThemTheSnapshot)
{
    // The guest role: its member-management item is hidden on the page yet saved while active.
    m_service.data()["rolePrivileges"]["member"] = Json::array({"p7"});
    PermissionBloc bloc(AuthDataProvider::instance(), 16, kGuest);
    ASSERT_TRUE(test_support::waitFor([&] { return loaded(bloc, kGuest.id); }));
    ASSERT_TRUE(activeOf(bloc.state(), "MANAGE_ROLE_MEMBER"));
    const QString mention = idOf(bloc.state(), "MENTION_ALL");
    bloc.add(PermissionToEdit{});
    bloc.add(ChangeOption{mention, true});
    const QString stateAfterEdit = bloc.state().itemsKey();

    bloc.add(SaveEdit{"20001"});
    ASSERT_TRUE(test_support::waitFor([&] { return bloc.state().status == AuthorityItemStatus::display; }));
    const auto request = m_service.lastRequest(kSave);
    ASSERT_TRUE(request);
    const Json body = request->json();
    EXPECT_EQ(body["role"], kGuest.id.toStdString());
    EXPECT_EQ(body["area"], "20001");
    QStringList keys;
    for (const Json &item : body["privileges"]) {
        keys << QString::fromStdString(item["key"].get<std::string>());
        EXPECT_TRUE(item["active"].get<bool>());
    }
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"MANAGE_ROLE_MEMBER", "MENTION_ALL"}));
    EXPECT_TRUE(bloc.isEqual());
    EXPECT_EQ(bloc.previousPermissionState()->itemsKey(), stateAfterEdit);

    // A later edit locks again, and cancelling it goes back to what was saved.
    bloc.add(PermissionToEdit{});
    bloc.add(ChangeOption{mention, false});
    EXPECT_FALSE(bloc.isEqual());
    bloc.add(PermissionCancelEdit{});
    EXPECT_EQ(bloc.state().itemsKey(), stateAfterEdit);
    EXPECT_TRUE(bloc.isEqual());
}

TEST_F(PermissionBlocTest, RefusedSaveKeepsEditsEditModeAndTheLock)
{
    signIn("10003");
    PermissionBloc bloc(AuthDataProvider::instance(), 16, kAdmin);
    ASSERT_TRUE(test_support::waitFor([&] { return loaded(bloc, kAdmin.id); }));
    bloc.add(PermissionToEdit{});
    bloc.add(ChangeOption{idOf(bloc.state(), "TOP_MESSAGE"), true});
    const PermissionState edited = bloc.state();

    bloc.add(SaveEdit{"20001"});
    ASSERT_TRUE(test_support::waitFor([&] { return count(kSave) == 1 && !bloc.isBusy(); }));
    EXPECT_EQ(bloc.state(), edited);
    EXPECT_EQ(bloc.state().status, AuthorityItemStatus::editor);
    EXPECT_FALSE(bloc.isEqual());
}

TEST_F(PermissionBlocTest, AnAnswerForARoleNoLongerChosenIsDropped)
{
    // The admin chosen second answers late, so the senior admin's answer lands while the admin
    // is chosen.
    m_service.data()["rolePrivilegeDelayMs"][kAdmin.id.toStdString()] = 200;
    PermissionBloc bloc(AuthDataProvider::instance(), 16, kSenior);
    bloc.add(ChangeSelectedRole{kAdmin});
    QStringList shown;
    QObject::connect(&bloc, &bloc::BlocBase::stateChanged, [&] { shown << bloc.state().itemsKey(); });
    ASSERT_TRUE(test_support::waitFor([&] { return loaded(bloc, kAdmin.id); }));
    EXPECT_EQ(count(kLoad), 2);
    EXPECT_EQ(shown, QStringList{bloc.state().itemsKey()}) << "the senior admin's items never showed";
    EXPECT_EQ(bloc.previousPermissionState()->role.id, kAdmin.id);

    // A save goes to the role it was edited for.
    bloc.add(PermissionToEdit{});
    bloc.add(SaveEdit{"20001"});
    ASSERT_TRUE(test_support::waitFor([&] { return count(kSave) == 1 && !bloc.isBusy(); }));
    EXPECT_EQ(m_service.lastRequest(kSave)->json()["role"], kAdmin.id.toStdString());
}

} // namespace
