#include "logic/bloc/onboard/onboard_holders.h"

#include "data/data/provider_test_support.h"
#include "service/account/auth_data_provider.h"

using namespace provider_test;
using namespace std::chrono_literals;

namespace {

class OnboardHoldersTest : public ProviderTest {
protected:
    OnboardHoldersTest() : ProviderTest(ProviderTestOptions{.timeScale = 0.01}) {}
    zeph::AuthDataProvider &auth() { return zeph::AuthDataProvider::instance(); }

    template <class T>
    T run(QCoro::Task<T> task)
    {
        std::optional<T> result;
        QCoro::connect(std::move(task), &m_context, [&](T value) { result = value; });
        EXPECT_TRUE(test_support::waitFor([&] { return result.has_value(); }));
        return result.value_or(T{});
    }

    QObject m_context;
};

TEST_F(OnboardHoldersTest, ProfileNameRulesLoadingAndSaving)
{
    struct Case {
        QString name;
        bool canSave;
    };
    const QList<Case> cases = {{"", false}, {"   ", false}, {"小明", true}, {"一二三四五六七八九十", true},
                               {"一二三四五六七八九十一", false}, {"👨‍👩‍👧‍👦abcdefghi", true}};
    for (const Case &c : cases) {
        EXPECT_EQ((zeph::AvatarAndNameUpdateInitial{c.name}.canSave()), c.canSave) << c.name.toStdString();
    }

    // A WeChat sign-up without a name yet starts from the nickname and the WeChat picture.
    m_service.data()["users"]["10001"]["name"] = "";
    zeph::AvatarAndNameUpdateInitial initial;
    initial.wxNickName = QStringLiteral("微信昵称");
    initial.wxAvatar = QStringLiteral("https://img.invalid/wx.png");
    initial.forBindingView = true;
    zeph::AvatarAndNameUpdateCubit cubit(auth(), initial);
    auto loading = cubit.onAvatarAndNameUpdate();
    QCoro::connect(std::move(loading), &m_context, [] {});
    ASSERT_TRUE(test_support::waitFor([&] { return !cubit.state().name.isEmpty(); }));
    EXPECT_EQ(cubit.state().name, "微信昵称");
    EXPECT_EQ(cubit.state().avatarPath, "https://img.invalid/wx.png");
    EXPECT_GT(cubit.state().timestamp, 0);

    cubit.onAvatarAndNameUpdateChangeName(QStringLiteral("   "));
    EXPECT_FALSE(run(cubit.onNameSubmit()));
    EXPECT_TRUE(requestsTo("/person/v1/createName").isEmpty());
    cubit.onAvatarAndNameUpdateChangeName(QStringLiteral(" 新名字 "));
    EXPECT_TRUE(run(cubit.onNameSubmit()));
    EXPECT_EQ(m_service.data()["users"]["10001"]["name"], "新名字");

    answer(QStringLiteral("PUT"), QStringLiteral("/client/v1/person/v1/createName"), false, false);
    EXPECT_FALSE(run(cubit.onNameSubmit()));
}

TEST_F(OnboardHoldersTest, CreatesAnAreaFromATemplateAndOnlyAMapAnswerSucceeds)
{
    zeph::CreateAreaBloc create(auth());
    create.add(zeph::CreateAreaInitMyCreateArea{});
    ASSERT_TRUE(test_support::waitFor([&] { return create.state().modelList.size() == 2; }));
    EXPECT_EQ(create.state().modelList.first().name, "游戏开黑");

    create.add(zeph::CreateAreaSubmitCreateArea{});
    create.add(zeph::CreateAreaChangeModelId{"m-game"});
    create.add(zeph::CreateAreaNameChanged{"  "});
    create.add(zeph::CreateAreaSubmitCreateArea{});
    EXPECT_TRUE(requestsTo("/createAreaByModel").isEmpty());

    create.add(zeph::CreateAreaNameChanged{"我的域"});
    create.add(zeph::CreateAreaSubmitCreateArea{});
    ASSERT_TRUE(test_support::waitFor([&] { return create.state().createStatus == zeph::CreateStatus::succeeded; }));
    const QString id = create.state().createdAreaId;
    EXPECT_EQ(m_service.data()["areas"][id.toStdString()]["name"], "我的域");
    EXPECT_EQ(requestsTo("/createAreaByModel").last().json().value("modelId", ""), "m-game");

    answer(QStringLiteral("POST"), QStringLiteral("/v1/area/createAreaByModel"), Json::array({1, 2}));
    zeph::CreateAreaBloc second(auth());
    second.add(zeph::CreateAreaChangeModelId{"m-chat"});
    second.add(zeph::CreateAreaNameChanged{"另一个"});
    second.add(zeph::CreateAreaSubmitCreateArea{});
    ASSERT_TRUE(test_support::waitFor([&] { return second.state().createStatus == zeph::CreateStatus::failed; }));
}

TEST_F(OnboardHoldersTest, FindsByIdWithTheLatestLookupWinningAndJoins)
{
    zeph::MyAreasCodeBloc codes(auth());
    codes.add(zeph::MyAreaCodeFindById{"12345"});
    EXPECT_TRUE(codes.state().isCodeSearching);
    EXPECT_FALSE(codes.state().areaFindItem);
    EXPECT_TRUE(requestsTo("/area/v1/find").isEmpty());

    // The older lookup answers late: the newer one's answer stands.
    m_service.route(QStringLiteral("GET"), QStringLiteral("/client/v1/area/v1/find"), [](const RecordedRequest &r) {
        const QString code = r.query.queryItemValue(QStringLiteral("code"));
        Reply reply = Reply::json(fake_service::envelope(code == "999999" ? Json(nullptr) : Json{{"area", "20001"}, {"name", "测试区域"}, {"avatar", ""}, {"banner", ""}}));
        if (code == "200010") {
            reply.delayMs = 300;
        }
        return reply;
    });
    codes.add(zeph::MyAreaCodeFindById{"200010"});
    codes.add(zeph::MyAreaCodeFindById{"999999"});
    ASSERT_TRUE(test_support::waitFor([&] { return requestsTo("/area/v1/find").size() == 2 && codes.state().isCodeSearching; }));
    ASSERT_TRUE(test_support::waitFor([&] { return !codes.isBusy(); })); // the late answer is in
    EXPECT_EQ(codes.state().areaSearchCode, "999999");
    EXPECT_FALSE(codes.state().areaFindItem);

    fake_service::installFirstRunRoutes(m_service);
    codes.add(zeph::MyAreaCodeFindById{"200010"});
    ASSERT_TRUE(test_support::waitFor([&] { return codes.state().areaFindItem.has_value(); }));
    EXPECT_EQ(codes.state().areaFindItem->name, "测试区域");
    codes.add(zeph::MyAreaCodeFindById{""});
    EXPECT_FALSE(codes.state().isCodeSearching);

    signIn(QStringLiteral("10002"));
    EXPECT_TRUE(run(codes.onMyAreasCodeJoinArea(QStringLiteral("20002"))));
    answer(QStringLiteral("POST"), QStringLiteral("/client/v1/area/v1/join"), false, false);
    EXPECT_FALSE(run(codes.onMyAreasCodeJoinArea(QStringLiteral("20003"))));
}

TEST_F(OnboardHoldersTest, DelayedInvitationCodeIsSubmitted)
{
    bool done = false;
    QCoro::connect(zeph::onDelayedInvitationCodeSubmit(QStringLiteral("AB12CD"), auth().uid(), auth().signature()), &m_context,
                   [&] { done = true; });
    ASSERT_TRUE(test_support::waitFor([&] { return done; }));
    EXPECT_EQ(requestsTo("/v1/submitInviter").last().json().value("inviteCode", ""), "AB12CD");
}

} // namespace
