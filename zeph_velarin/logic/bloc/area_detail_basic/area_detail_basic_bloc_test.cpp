#include "logic/bloc/area_detail_basic/area_detail_basic_bloc.h"

#include "service/account/auth_data_provider.h"
#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <gtest/gtest.h>

namespace {

using namespace zeph;
using fake_service::Json;
using namespace std::chrono_literals;

class AreaDetailBasicBlocTest : public testing::Test {
protected:
    void SetUp() override
    {
        fake_service::installDefaultRoutes(m_service);
        ASSERT_TRUE(m_service.listen());
        http_api::ApiBase::setApiBaseUrl(m_service.httpUrl().toString(QUrl::StripTrailingSlash));
        AuthDataProvider::instance().setup("10001", "sig-10001");
    }
    void TearDown() override
    {
        AuthDataProvider::instance().clear();
        http_api::ApiBase::resetForTest();
    }
    int count(const QString &path) const
    {
        int n = 0;
        for (const auto &request : m_service.requests()) {
            n += request.path == path ? 1 : 0;
        }
        return n;
    }

    timing::ScopedTimeScale m_scale{0.01};
    fake_service::FakeService m_service;
};

const QString kRename = QStringLiteral("/client/v1/area/v1/areaSettings/v1/editAreaName");

TEST_F(AreaDetailBasicBlocTest, NameIsSentTrimmedAndASecondAcceptedSaveEmitsNothing)
{
    AreaDetailBasicBloc bloc(AuthDataProvider::instance(), "20001", "测试区域");
    EXPECT_EQ(bloc.state(), (AreaDetailBasicState{"测试区域", 0, CreateStatus::pending}));
    bloc.add(AreaDetailBasicChangeNameEvent{"  新的名字 "});
    EXPECT_EQ(bloc.state().areaName, "  新的名字 ");

    int changes = 0;
    QObject::connect(&bloc, &bloc::BlocBase::stateChanged, [&changes] { ++changes; });
    bloc.add(AreaDetailBasicSubmitNameEvent{});
    ASSERT_TRUE(test_support::waitFor([&] { return bloc.state().createStatus == CreateStatus::succeeded; }, 2s));
    EXPECT_EQ(changes, 1);
    const auto request = m_service.lastRequest(kRename);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->json().dump(), R"({"name":"新的名字","area":"20001"})");
    EXPECT_EQ(m_service.data()["areas"]["20001"]["name"], "新的名字");

    bloc.add(AreaDetailBasicSubmitNameEvent{});
    ASSERT_TRUE(test_support::waitFor([&] { return !bloc.isBusy(); }));
    EXPECT_EQ(count(kRename), 2);
    EXPECT_EQ(changes, 1) << "the second accepted save leaves the state equal";
}

TEST_F(AreaDetailBasicBlocTest, RefusedRenameLeavesTheStatePending)
{
    AreaDetailBasicBloc bloc(AuthDataProvider::instance(), "99999", "x");
    bloc.add(AreaDetailBasicSubmitNameEvent{});
    ASSERT_TRUE(test_support::waitFor([&] { return !bloc.isBusy(); }));
    EXPECT_EQ(count(kRename), 1);
    EXPECT_EQ(bloc.state().createStatus, CreateStatus::pending);
}

TEST_F(AreaDetailBasicBlocTest, NameCountFillsResidueOnlyFromAnInteger)
{
    struct Case {
        const char *name;
        std::optional<Json> data; // none: the call fails
        int expected;
    };
    const Case cases[] = {
        {"integer", Json(3), 3},
        {"failed call", std::nullopt, 0},
        {"no data", Json(), 0},
        {"not an integer", Json("3"), 0},
    };
    for (const auto &c : cases) {
        const std::optional<Json> data = c.data;
        m_service.route("GET", "/client/v1/area/v1/nameCount", [data](const fake_service::RecordedRequest &) {
            if (!data) {
                return fake_service::Reply::json(fake_service::envelope(nullptr, false, "失败"), 500);
            }
            return fake_service::Reply::json(fake_service::envelope(*data));
        });
        m_service.clearRequests();
        AreaDetailBasicBloc bloc(AuthDataProvider::instance(), "20001", "测试区域");
        bloc.add(AreaDetailBasicGetResidueEvent{});
        // The answer is only read once the handler ends, however long the client takes for it.
        ASSERT_TRUE(test_support::waitFor([&] { return !bloc.isBusy(); })) << c.name;
        EXPECT_EQ(count("/client/v1/area/v1/nameCount"), 1) << c.name;
        EXPECT_EQ(bloc.state().residue, c.expected) << c.name;
        EXPECT_EQ(m_service.lastRequest("/client/v1/area/v1/nameCount")->query.queryItemValue("area"), "20001");
    }
}

TEST_F(AreaDetailBasicBlocTest, TestServiceCountsRenamesDown)
{
    AreaDetailBasicBloc bloc(AuthDataProvider::instance(), "20001", "测试区域");
    bloc.add(AreaDetailBasicGetResidueEvent{});
    ASSERT_TRUE(test_support::waitFor([&] { return bloc.state().residue == 5; }, 2s));
    bloc.add(AreaDetailBasicSubmitNameEvent{});
    ASSERT_TRUE(test_support::waitFor([&] { return bloc.state().createStatus == CreateStatus::succeeded; }, 2s));
    bloc.add(AreaDetailBasicGetResidueEvent{});
    EXPECT_TRUE(test_support::waitFor([&] { return bloc.state().residue == 4; }, 2s));
}

} // namespace
