#include "logic/cubit/onboard/onboard_cubit.h"

#include "service/account/auth_data_provider.h"

#include "data/data/provider_test_support.h"

using namespace zeph;
using namespace provider_test;
using test_support::runTask;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

class OnBoardCubitTest : public ProviderTest {
protected:
    void answerGuide(const Json &data, bool status = true)
    {
        m_service.route("GET", "/client/v1/person/v1/noviceGuide",
                        [data, status](const RecordedRequest &) { return Reply::json(fake_service::envelope(data, status)); });
    }
};

TEST_F(OnBoardCubitTest, LoadTable)
{
    constexpr int N = OnBoardState::kNotLoaded;
    struct Case {
        const char *name;
        Json data;
        bool status;
        OnBoardState expected;
    };
    const Case cases[] = {
        {"new user", Json(""), true, OnBoardState{1, 1, 1, 1, 1, false}},
        {"partly done", Json(R"({"discoverStep":4,"detailStep":1})"), true, OnBoardState{4, 1, N, N, 1, false}},
        {"nulls and the shown flag are not read", Json(R"({"discoverStep":null,"invitationRewardsStep":2,"voiceDialogHasShownOnce":true})"),
         true, OnBoardState{N, N, N, N, 2, false}},
        {"failed request", Json(""), false, OnBoardState{}},
        {"data not text", Json::object(), true, OnBoardState{}},
        {"broken text", Json("{not json"), true, OnBoardState{}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        answerGuide(c.data, c.status);
        OnBoardCubit cubit{AuthDataProvider::instance()};
        EXPECT_EQ(cubit.state(), OnBoardState{});
        runTask(cubit.onboardInit());
        EXPECT_EQ(cubit.state(), c.expected);
        cubit.close();
    }
}

TEST_F(OnBoardCubitTest, AdvanceTablePostsTheWholeProgressAndFinishedGuidesStayPut)
{
    constexpr int N = OnBoardState::kNotLoaded;
    answerGuide(Json(R"({"discoverStep":3,"detailStep":2,"voiceChannelStep":9999,"musicRobotSendBarStep":3,"invitationRewardsStep":1})"));
    OnBoardCubit cubit{AuthDataProvider::instance()};
    runTask(cubit.onboardInit());
    struct Case {
        OnboardPage page;
        bool advances;
    };
    const Case cases[] = {{OnboardPage::discover, true},         {OnboardPage::discover, false},
                          {OnboardPage::areaDetail, true},       {OnboardPage::areaDetail, false},
                          {OnboardPage::voiceChannel, false},    {OnboardPage::musicBotSendBar, false},
                          {OnboardPage::invitationRewards, true}, {OnboardPage::invitationRewards, false}};
    int posts = 0;
    for (const Case &c : cases) {
        const OnBoardState before = cubit.state();
        runTask(cubit.onboardClick(c.page));
        EXPECT_EQ(cubit.state() != before, c.advances) << static_cast<int>(c.page);
        posts += c.advances ? 1 : 0;
        ASSERT_TRUE(waitFor([&] { return requestsTo("/person/v1/noviceGuide").size() == posts + 1; }));
    }
    EXPECT_EQ(cubit.state(), (OnBoardState{4, 3, N, 3, 2, false}));
    const RecordedRequest last = requestsTo("/person/v1/noviceGuide").last();
    EXPECT_EQ(last.json()["content"],
              R"({"discoverStep":4,"detailStep":3,"voiceChannelStep":9999,"musicRobotSendBarStep":3,"invitationRewardsStep":2,"voiceDialogHasShownOnce":false})");

    // The test service keeps it per user: the next load reads it back.
    fake_service::installDefaultRoutes(m_service);
    runTask(cubit.onboardClick(OnboardPage::discover)); // done: nothing posted
    OnBoardCubit again{AuthDataProvider::instance()};
    runTask(again.onboardInit());
    EXPECT_EQ(again.state(), (OnBoardState{4, 3, N, 3, 2, false})) << "what was posted comes back";
    cubit.close();
    again.close();
}

TEST_F(OnBoardCubitTest, PassingAStepSkipsTheEarlierOnesWithOnePost)
{
    OnBoardCubit cubit{AuthDataProvider::instance()};
    runTask(cubit.onboardInit());
    ASSERT_EQ(cubit.state(), OnBoardState::firstSteps());
    struct Case {
        OnboardPage page;
        int passed;
        int expected; // the guide's step afterwards
        bool posts;
    };
    const Case cases[] = {
        {OnboardPage::discover, 3, 4, true},   // steps 1 and 2 skipped with the shown step 3
        {OnboardPage::discover, 3, 4, false},  // done already
        {OnboardPage::areaDetail, 1, 2, true},
        {OnboardPage::areaDetail, 0, 2, false}, // a step before the current one is behind it
        {OnboardPage::areaDetail, 7, 3, true},  // never beyond the guide's end
    };
    int posts = 1; // the load
    for (const Case &c : cases) {
        runTask(cubit.onboardPassed(c.page, c.passed));
        const int step = c.page == OnboardPage::discover ? cubit.state().discoverStep : cubit.state().detailStep;
        EXPECT_EQ(step, c.expected) << c.passed;
        posts += c.posts ? 1 : 0;
        ASSERT_TRUE(waitFor([&] { return requestsTo("/person/v1/noviceGuide").size() == posts; })) << c.passed;
    }
    // Each pass awaits its own post: nothing is still on its way.
    EXPECT_EQ(requestsTo("/person/v1/noviceGuide").size(), posts);
    cubit.close();
}

TEST_F(OnBoardCubitTest, ProgressIsKeptPerUserByTheTestService)
{
    OnBoardCubit first{AuthDataProvider::instance()};
    runTask(first.onboardInit());
    ASSERT_EQ(first.state(), OnBoardState::firstSteps());
    runTask(first.onboardClick(OnboardPage::discover));
    runTask(first.promptDialogShown());
    EXPECT_TRUE(first.state().voiceDialogHasShownOnce);
    EXPECT_EQ(requestsTo("/person/v1/noviceGuide").size(), 2) << "the prompt flag is not posted";

    OnBoardCubit reloaded{AuthDataProvider::instance()};
    runTask(reloaded.onboardInit());
    EXPECT_EQ(reloaded.state().discoverStep, 2);
    EXPECT_FALSE(reloaded.state().voiceDialogHasShownOnce);

    AuthDataProvider::instance().setup("10002", "sig-10002");
    OnBoardCubit other{AuthDataProvider::instance()};
    runTask(other.onboardInit());
    EXPECT_EQ(other.state(), OnBoardState::firstSteps());
    first.close();
    reloaded.close();
    other.close();
}

} // namespace
