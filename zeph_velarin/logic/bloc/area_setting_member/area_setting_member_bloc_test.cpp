#include "logic/bloc/area_setting_member/area_setting_member_bloc.h"

#include "data/data/provider_test_support.h"
#include "fake_service/api_routes.h"
#include "service/account/auth_data_provider.h"

#include <qcoro/qcorotimer.h>

#include <QTimer>

#include <deque>
#include <memory>

using namespace zeph;
using namespace provider_test;
using test_support::flushPosted;
using test_support::waitFor;

namespace {

QStringList persons(const AreaSettingMemberState &state)
{
    QStringList uids;
    for (const Member &member : state.memberList) {
        uids << member.person;
    }
    return uids;
}

class AreaSettingMemberTest : public ProviderTest {
protected:
    QList<Json> searches() const
    {
        QList<Json> bodies;
        for (const RecordedRequest &request : requestsTo("/areaSettings/v1/searchAreaMember")) {
            bodies << request.json();
        }
        return bodies;
    }
};

TEST_F(AreaSettingMemberTest, SearchesByNameAndRoleAndSignsEveryRequest)
{
    AreaSettingMemberBloc bloc("20001", AuthDataProvider::instance());
    bloc.add(AreaSettingMemberSearch{});
    ASSERT_TRUE(waitFor([&] { return persons(bloc.state()).contains("10003"); }));
    const QStringList everyone = persons(bloc.state());
    EXPECT_TRUE(everyone.contains("10001") && everyone.contains("10002")) << everyone.join(',').toStdString();

    struct Case {
        const char *name;
        QStringList roles;
        QStringList expected;
    };
    for (const Case &c : {Case{"好友", {}, {"10002"}}, Case{"", {"admin"}, {"10003"}}, Case{"好友", {"admin"}, {}},
                          Case{"", {"owner"}, {"10001"}}}) {
        bloc.add(AreaSettingMemberSearch{c.name, c.roles});
        EXPECT_EQ(bloc.state().name, c.name) << "the filter shows before the answer";
        ASSERT_TRUE(waitFor([&] { return !bloc.isBusy(); }));
        EXPECT_EQ(persons(bloc.state()), c.expected) << c.name << c.roles.join(',').toStdString();
    }
    const Json last = searches().last();
    EXPECT_EQ(last["area"], "20001");
    EXPECT_EQ(last["roles"], Json::array({"owner"}));
    EXPECT_EQ(last["name"], "");
    EXPECT_EQ(fake_service::requestUid(m_service, requestsTo("/areaSettings/v1/searchAreaMember").last()), "10001");

    // A refresh asks again with the filter on screen.
    bloc.add(AreaSettingMemberRefresh{});
    ASSERT_TRUE(waitFor([&] { return searches().size() == 6 && !bloc.isBusy(); }));
    EXPECT_EQ(searches().last()["roles"], Json::array({"owner"}));
}

TEST_F(AreaSettingMemberTest, AFailedOrMalformedAnswerKeepsTheList)
{
    AreaSettingMemberBloc bloc("20001", AuthDataProvider::instance());
    bloc.add(AreaSettingMemberSearch{"好友", {}});
    ASSERT_TRUE(waitFor([&] { return persons(bloc.state()) == QStringList{"10002"}; }));
    for (const Json &data : {Json(nullptr), Json::object(), Json::array({Json{{"level", 2}}})}) {
        answer("POST", "/client/v1/area/v1/areaSettings/v1/searchAreaMember", data, !data.is_null());
        bloc.add(AreaSettingMemberSearch{"路人", {}});
        ASSERT_TRUE(waitFor([&] { return !bloc.isBusy(); }));
        EXPECT_EQ(persons(bloc.state()), QStringList{"10002"}) << data.dump();
        EXPECT_EQ(bloc.state().name, "路人");
        bloc.add(AreaSettingMemberSearch{"好友", {}});
        ASSERT_TRUE(waitFor([&] { return !bloc.isBusy(); }));
    }
}

TEST_F(AreaSettingMemberTest, OnlineFlagsAloneDoNotChangeTheState)
{
    const AreaSettingMemberState a{.areaId = "1", .memberList = {{"10002", 2, true}, {"10003", 4, false}}};
    AreaSettingMemberState b = a;
    b.memberList[0].online = false;
    b.memberList[1].online = true;
    EXPECT_EQ(a, b);
    AreaSettingMemberState other = a;
    other.memberList[1].level = 8;
    EXPECT_NE(a, other);
    EXPECT_NE(a, a.withFilter("x", {}));
    EXPECT_NE(a, a.withList({{"10002", 2, true}}));
}

TEST_F(AreaSettingMemberTest, AnAnswerOlderThanTheNewestRequestIsDropped)
{
    // Each request waits for its own timer; the test decides the order the answers come in.
    std::deque<std::shared_ptr<QTimer>> gates;
    AreaSettingMemberBloc bloc("20001", [&gates](QString, QStringList, QString name) -> QCoro::Task<std::optional<QList<Member>>> {
        auto gate = std::make_shared<QTimer>();
        gate->setSingleShot(true);
        // Far off: the test fires each one early by starting it again.
        gate->start(std::chrono::hours(1));
        gates.push_back(gate);
        co_await *gate;
        co_return QList<Member>{{name, 2, false}};
    });
    for (const char *typed : {"a", "ab", "abc"}) {
        bloc.add(AreaSettingMemberSearch{typed, {}});
    }
    ASSERT_TRUE(waitFor([&] { return gates.size() == 3; }));
    gates[2]->start(0);
    ASSERT_TRUE(waitFor([&] { return persons(bloc.state()) == QStringList{"abc"}; }));
    gates[0]->start(0);
    gates[1]->start(0);
    ASSERT_TRUE(waitFor([&] { return bloc.staleAnswersDropped() == 2; }));
    ASSERT_TRUE(flushPosted());
    EXPECT_EQ(persons(bloc.state()), QStringList{"abc"});
    EXPECT_EQ(bloc.state().name, "abc");
}

} // namespace
