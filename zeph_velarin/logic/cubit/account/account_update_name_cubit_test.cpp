#include "logic/cubit/account/account_update_name_cubit.h"

#include "data/data/provider_test_support.h"
#include "service/account/auth_data_provider.h"

using namespace zeph;
using namespace provider_test;
using test_support::runTask;

namespace {

class AccountUpdateNameCubitTest : public ProviderTest {};

} // namespace

TEST(AccountUpdateNameTest, TheLimitIsTenCharactersForEveryoneAndBlanksAreNeverSent)
{
    const QString emoji = QStringLiteral("😀");
    struct Case {
        QString text;
        bool valid;
    };
    for (const bool vip : {false, true}) {
        AccountUpdateNameCubit cubit(AuthDataProvider::instance());
        cubit.init(vip);
        EXPECT_EQ(cubit.state().isVip, vip);
        for (const Case &c : {Case{emoji.repeated(10), true}, Case{emoji.repeated(11), false}, Case{QString(), false},
                              Case{QStringLiteral("一二三四五六七八九十"), true}}) {
            cubit.nameEdited(c.text);
            EXPECT_EQ(cubit.state().nameValidated, c.valid) << c.text.toStdString() << " vip " << vip;
        }
    }
    const std::pair<QString, QString> trims[] = {
        {QStringLiteral("  名字  "), QStringLiteral("  名字")},
        {QStringLiteral("名字\t\n"), QStringLiteral("名字")},
        {QStringLiteral("   "), QString()},
    };
    for (const auto &[typed, sent] : trims) {
        EXPECT_EQ(AccountUpdateNameCubit::withoutTrailingSpace(typed), sent);
    }
}

TEST_F(AccountUpdateNameCubitTest, TheServiceDecidesAndOnlyAnAcceptedNameCountsAsUpdated)
{
    AccountUpdateNameCubit cubit(AuthDataProvider::instance());
    runTask(cubit.updateName(QStringLiteral("   ")));
    EXPECT_TRUE(requestsTo(QStringLiteral("/person/v1/name")).isEmpty()) << "a blank name is never sent";

    runTask(cubit.updateName(QStringLiteral("好友甲")));
    EXPECT_FALSE(cubit.state().updated) << "a name another user holds is refused";

    runTask(cubit.updateName(QStringLiteral(" 新名字 \t")));
    EXPECT_TRUE(cubit.state().updated);
    const QList<RecordedRequest> sent = requestsTo(QStringLiteral("/person/v1/name"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.last().json(), Json({{"uid", "10001"}, {"name", " 新名字"}}));
    EXPECT_EQ(m_service.data()["users"]["10001"]["name"], " 新名字");
}
