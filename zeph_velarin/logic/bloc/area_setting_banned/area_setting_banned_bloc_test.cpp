#include "logic/bloc/area_setting_banned/area_setting_banned_bloc.h"

#include "app_api/area_service.h"
#include "data/data/provider_test_support.h"
#include "service/account/auth_data_provider.h"

using namespace zeph;
using namespace provider_test;
using test_support::runTask;
using test_support::waitFor;

namespace {

QStringList uids(const AreaSettingBannedState &state)
{
    QStringList found;
    for (const User &user : state.bannedMemberList) {
        found << user.uid;
    }
    return found;
}

class AreaSettingBannedTest : public ProviderTest {
protected:
    void ban(const QString &target)
    {
        const http_api::ApiResponse answer = runTask(app_api::AreaService().block("20001", target, "10001", "sig-10001"));
        ASSERT_TRUE(answer.status) << answer.message.toStdString();
    }
};

TEST_F(AreaSettingBannedTest, SearchesTheBanListAndAnUnbanReloadsWithTheSameText)
{
    AreaSettingBannedBloc bloc("20001", AuthDataProvider::instance());
    bloc.add(AreaSettingBannedSearch{""});
    ASSERT_TRUE(waitFor([&] { return !bloc.isBusy(); }));
    EXPECT_TRUE(bloc.state().bannedMemberList.isEmpty());
    ban("10002");
    ban("10016");

    struct Case {
        const char *name;
        QStringList expected;
    };
    for (const Case &c : {Case{"", {"10002", "10016"}}, Case{"好友", {"10002"}}, Case{"无此人", {}}, Case{"路人", {"10016"}}}) {
        bloc.add(AreaSettingBannedSearch{c.name});
        EXPECT_EQ(bloc.state().bannedSearchName, c.name);
        ASSERT_TRUE(waitFor([&] { return !bloc.isBusy(); }));
        EXPECT_EQ(uids(bloc.state()), c.expected) << c.name;
    }
    const int before = int(requestsTo("/areaSettings/v1/blocks").size());
    EXPECT_TRUE(runTask(bloc.onAreaBannedCannel("10016", "20001")));
    ASSERT_TRUE(waitFor([&] { return requestsTo("/areaSettings/v1/blocks").size() == before + 1 && !bloc.isBusy(); }));
    EXPECT_EQ(requestsTo("/areaSettings/v1/blocks").last().query.queryItemValue("name"), QStringLiteral("路人"));
    EXPECT_TRUE(bloc.state().bannedMemberList.isEmpty());
    const RecordedRequest unblock = requestsTo("/area/v1/unblock").last();
    EXPECT_EQ(unblock.query.queryItemValue("target"), "10016");
    EXPECT_EQ(unblock.query.queryItemValue("area"), "20001");
}

TEST_F(AreaSettingBannedTest, ARefusedUnbanReturnsFalseAndKeepsTheList)
{
    ban("10002");
    signIn("10003");
    AreaSettingBannedBloc asAdmin("20001", AuthDataProvider::instance());
    EXPECT_FALSE(runTask(asAdmin.onAreaBannedCannel("10002", "20001"))) << "an admin holds no BLOCK_MEMBER";
    signIn("10001");
    AreaSettingBannedBloc bloc("20001", AuthDataProvider::instance());
    bloc.add(AreaSettingBannedSearch{""});
    ASSERT_TRUE(waitFor([&] { return uids(bloc.state()) == QStringList{"10002"}; }));
    const int searches = int(requestsTo("/areaSettings/v1/blocks").size());
    EXPECT_FALSE(runTask(bloc.onAreaBannedCannel("10003", "20001"))) << "not banned";
    EXPECT_EQ(requestsTo("/areaSettings/v1/blocks").size(), searches) << "no reload";
    EXPECT_EQ(uids(bloc.state()), QStringList{"10002"});
    // A failed search keeps the list while the field shows the new text.
    answer("GET", "/client/v1/area/v1/areaSettings/v1/blocks", nullptr, false);
    bloc.add(AreaSettingBannedSearch{"好"});
    ASSERT_TRUE(waitFor([&] { return !bloc.isBusy(); }));
    EXPECT_EQ(uids(bloc.state()), QStringList{"10002"});
    EXPECT_EQ(bloc.state().bannedSearchName, "好");
}

} // namespace
