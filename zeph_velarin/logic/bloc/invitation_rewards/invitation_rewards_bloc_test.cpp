#include "logic/bloc/invitation_rewards/invitation_rewards_bloc.h"

#include "data/data/session_context.h"
#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "service/account/auth_data_provider.h"
#include "service/app_setting/app_setting_service.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

using namespace zeph;
using fake_service::Json;
using namespace std::chrono_literals;

const QString kSubmit = QStringLiteral("/inviteActivity/v1/submitInviter");
const QString kClaim = QStringLiteral("/inviteActivity/v2/prizeReceive");
const QString kFetch = QStringLiteral("/inviteActivity/v2/userInviteActivityDetail");

class InvitationRewardsBlocTest : public testing::Test {
protected:
    void SetUp() override
    {
        fake_service::installDefaultRoutes(m_service);
        ASSERT_TRUE(m_service.listen());
        http_api::ApiBase::setApiBaseUrl(m_service.httpUrl().toString(QUrl::StripTrailingSlash));
        AuthDataProvider::instance().setup("10001", "sig-10001");
        AppSettingService::instance().resetForTest();
        http_api::ApiBase::setHooks(http_api::ApiHooks{.onApiResponseToast = [this](const QString &message, bool status) {
            m_toasts.append((status ? QStringLiteral("ok:") : QStringLiteral("error:")) + message);
        }});
    }
    void TearDown() override
    {
        http_api::ApiBase::setHooks({});
        AuthDataProvider::instance().clear();
        AppSettingService::instance().resetForTest();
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
    void fetched(InvitationRewardsBloc &bloc)
    {
        bloc.add(InvitationRewardsFetchData{});
        ASSERT_TRUE(test_support::waitFor([&] { return bloc.state().details.has_value(); }, 3s));
    }

    timing::ScopedTimeScale m_scale{0.01};
    fake_service::FakeService m_service;
    QStringList m_toasts;
};

TEST_F(InvitationRewardsBlocTest, FetchStoresTheActivityAndFollowsTheServerSwitch)
{
    InvitationRewardsBloc bloc{SessionContext::application().identity()};
    EXPECT_EQ(bloc.state(), InvitationRewardsState{}) << "ended until the first fetch";
    fetched(bloc);
    const InvitationRewardsDetail &details = *bloc.state().details;
    EXPECT_TRUE(bloc.state().enabled);
    EXPECT_EQ(details.inviteCode, QStringLiteral("WD0001"));
    EXPECT_EQ(details.inviteUserCount, 15);
    EXPECT_EQ(details.inviteUids.size(), 11) << "ten ids and the repeated last one for the dots mark";
    ASSERT_TRUE(details.receiveRecords);
    EXPECT_EQ(details.receiveRecords->size(), 4);

    // Any other switch value keeps the details but ends the activity.
    for (const Json &value : {Json(1), Json("2"), Json(nullptr)}) {
        m_service.data()["settings"]["inviteActivitySwitchV2"] = value;
        InvitationRewardsBloc other{SessionContext::application().identity()};
        fetched(other);
        EXPECT_FALSE(other.state().enabled) << value.dump();
    }
}

TEST_F(InvitationRewardsBlocTest, AnswerWithoutDataEndsTheActivity)
{
    InvitationRewardsBloc bloc{SessionContext::application().identity()};
    fetched(bloc);
    bloc.add(InvitationRewardsUpdateInviter{QStringLiteral("WD0002")});
    ASSERT_TRUE(test_support::waitFor([&] { return bloc.state().inviterUpdated; }, 3s));
    m_service.route(QStringLiteral("GET"), kFetch, [](const fake_service::RecordedRequest &) {
        return fake_service::Reply::json(fake_service::envelope(nullptr, false));
    });
    bloc.add(InvitationRewardsFetchData{});
    ASSERT_TRUE(test_support::waitFor([&] { return !bloc.state().details; }, 3s));
    EXPECT_FALSE(bloc.state().enabled);
    EXPECT_TRUE(bloc.state().inviterUpdated) << "the inviter flag is not the fetch's";
}

TEST_F(InvitationRewardsBlocTest, InviterCodeAcceptedOnceAndTheDialogFlagResets)
{
    InvitationRewardsBloc bloc{SessionContext::application().identity()};
    fetched(bloc);
    bloc.add(InvitationRewardsUpdateInviter{QStringLiteral("ZZZZZZ")});
    ASSERT_TRUE(test_support::waitFor([&] { return count(kSubmit) == 1; }, 3s));
    ASSERT_TRUE(test_support::waitFor([&] { return m_toasts.contains(QStringLiteral("error:邀请码无效")); }, 3s));
    EXPECT_FALSE(bloc.state().inviterUpdated);

    bloc.add(InvitationRewardsUpdateInviter{QStringLiteral("WD0002")});
    ASSERT_TRUE(test_support::waitFor([&] { return bloc.state().inviterUpdated; }, 3s));
    EXPECT_EQ(m_service.data()["inviteActivity"]["10001"]["inviterUid"], "10002");

    // A wrong code afterwards leaves the flag until the dialog opens again.
    bloc.add(InvitationRewardsUpdateInviter{QStringLiteral("WD0003")});
    ASSERT_TRUE(test_support::waitFor([&] { return count(kSubmit) == 3 && !bloc.isBusy(); }, 3s));
    EXPECT_TRUE(bloc.state().inviterUpdated);
    bloc.add(InvitationRewardsShowUpdateInviterDialog{});
    EXPECT_FALSE(bloc.state().inviterUpdated);
    EXPECT_TRUE(bloc.state().details) << "details unchanged";
}

TEST_F(InvitationRewardsBlocTest, ClaimFetchesAgainAndOutOfRangeDoesNothing)
{
    InvitationRewardsBloc bloc{SessionContext::application().identity()};
    bloc.add(InvitationRewardsOnGetRewards{0});
    ASSERT_TRUE(test_support::waitFor([&] { return !bloc.isBusy(); }));
    EXPECT_EQ(count(kClaim), 0) << "nothing before any fetch";

    fetched(bloc);
    for (int index : {-1, 4, 99}) {
        bloc.add(InvitationRewardsOnGetRewards{index});
    }
    ASSERT_TRUE(test_support::waitFor([&] { return !bloc.isBusy(); }));
    EXPECT_EQ(count(kClaim), 0);

    bloc.add(InvitationRewardsOnGetRewards{1});
    ASSERT_TRUE(test_support::waitFor([&] { return bloc.state().details->receiveRecords->at(1).hasReceive == true; }, 3s));
    EXPECT_EQ(m_service.lastRequest(kClaim)->json().dump(), R"({"prizeType":"PRIZE_2"})");

    // A refused claim still shows the service's view again.
    const int fetchesBefore = count(kFetch);
    bloc.add(InvitationRewardsOnGetRewards{3});
    ASSERT_TRUE(test_support::waitFor([&] { return count(kFetch) == fetchesBefore + 1; }, 3s));
    ASSERT_TRUE(test_support::waitFor([&] { return m_toasts.contains(QStringLiteral("error:暂不可领取")); }, 3s));
    EXPECT_EQ(bloc.state().details->receiveRecords->at(3).hasReceive, false);
}

TEST_F(InvitationRewardsBlocTest, DelayedSubmitChangesNoStateAndToastsLate)
{
    InvitationRewardsBloc bloc{SessionContext::application().identity()};
    int changes = 0;
    QObject::connect(&bloc, &bloc::BlocBase::stateChanged, [&changes] { ++changes; });
    QElapsedTimer clock;
    clock.start();
    auto submitting = InvitationRewardsBloc::onDelayedInvitationCodeSubmit(SessionContext::application().identity(), QStringLiteral("WD0002"));
    ASSERT_TRUE(test_support::waitFor([&] { return count(kSubmit) == 1; }, 3s));
    EXPECT_TRUE(m_toasts.isEmpty()) << "the toast waits";
    ASSERT_TRUE(test_support::waitFor([&] { return !m_toasts.isEmpty(); }, 3s));
    EXPECT_GE(clock.elapsed(), 45) << "5 s at the test's time scale";
    EXPECT_EQ(m_toasts.first(), QStringLiteral("ok:填写成功"));
    EXPECT_EQ(changes, 0);
}

} // namespace
