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

TEST_F(OnboardHoldersTest, DelayedInvitationCodeIsSubmitted)
{
    bool done = false;
    QCoro::connect(zeph::onDelayedInvitationCodeSubmit(QStringLiteral("AB12CD"), auth().uid(), auth().signature()), &m_context,
                   [&] { done = true; });
    ASSERT_TRUE(test_support::waitFor([&] { return done; }));
    EXPECT_EQ(requestsTo("/v1/submitInviter").last().json().value("inviteCode", ""), "AB12CD");
}

} // namespace
