#include "logic/cubit/account/account_update_password_cubit.h"

#include "data/data/provider_test_support.h"
#include "service/account/auth_data_provider.h"

using namespace zeph;
using namespace provider_test;
using test_support::runTask;
using Cubit = AccountUpdatePasswordCubit;

namespace {

class AccountUpdatePasswordCubitTest : public ProviderTest {};

const QString kGood = QStringLiteral("abc12345");
const QString kOther = QStringLiteral("abc123456");
const QString kWeakDigits = QStringLiteral("12345678901");

/// What a case expects of the errors; an unset message keeps the text it had.
struct Errors {
    bool first;
    bool second;
    std::optional<QString> firstMessage;
    std::optional<QString> secondMessage;
};

void expectErrors(const AccountUpdatePasswordState &state, const Errors &expected, const QString &label)
{
    EXPECT_EQ(state.firstPasswordError, expected.first) << label.toStdString();
    EXPECT_EQ(state.secondPasswordError, expected.second) << label.toStdString();
    if (expected.firstMessage) {
        EXPECT_EQ(state.firstPasswordErrorMessage, *expected.firstMessage) << label.toStdString();
    }
    if (expected.secondMessage) {
        EXPECT_EQ(state.secondPasswordErrorMessage, *expected.secondMessage) << label.toStdString();
    }
}

} // namespace

TEST(AccountUpdatePasswordTest, WeakPasswordsAndTheEnabledButton)
{
    struct Case {
        QString first;
        QString second;
        bool enabled;
    };
    const Case cases[] = {
        {QString(), QString(), false},
        {QStringLiteral("abc1234"), QStringLiteral("abc1234"), false}, // seven characters
        {kWeakDigits, kWeakDigits, false},                             // digits only
        {QStringLiteral("1234567a"), QStringLiteral("1234567a"), true}, // eight, one a letter
        {kGood, kOther, false},
        {kGood, QString(), false},
    };
    Cubit cubit(AuthDataProvider::instance());
    for (const Case &c : cases) {
        cubit.passwordEdited(c.first, c.second);
        EXPECT_EQ(cubit.state().enabledUpdatePassword, c.enabled) << c.first.toStdString() << " / " << c.second.toStdString();
    }
}

TEST(AccountUpdatePasswordTest, FocusLossTable)
{
    struct Case {
        QString first;
        QString second;
        Errors errors;
    };
    const Case cases[] = {
        {QString(), kGood, {false, true, std::nullopt, Cubit::kNotEqual}},
        {QString(), QString(), {false, false}},
        {kGood, kGood, {false, false}},
        {QStringLiteral("abc"), QStringLiteral("abc"), {true, false, Cubit::kWeak}},
        {QStringLiteral("abc"), kGood, {true, true, Cubit::kWeak, Cubit::kNotEqual}},
        {kGood, kOther, {false, true, std::nullopt, Cubit::kNotEqual}},
        {kWeakDigits, QString(), {true, false, Cubit::kWeak}},
        {kGood, QString(), {false, false}},
    };
    for (const Case &c : cases) {
        Cubit cubit(AuthDataProvider::instance());
        cubit.onSecondPasswordLostFocus(c.first, c.second);
        expectErrors(cubit.state(), c.errors, c.first + QStringLiteral(" / ") + c.second);
    }
    // A message the rule does not set keeps its earlier text.
    Cubit cubit(AuthDataProvider::instance());
    cubit.onSecondPasswordLostFocus(QStringLiteral("abc"), QString());
    cubit.onSecondPasswordLostFocus(kGood, kGood);
    EXPECT_FALSE(cubit.state().firstPasswordError);
    EXPECT_EQ(cubit.state().firstPasswordErrorMessage, Cubit::kWeak);
}

TEST_F(AccountUpdatePasswordCubitTest, SubmissionChecksInOrderAndOnlyASoundPasswordIsSent)
{
    struct Case {
        QString first;
        QString second;
        Errors errors;
    };
    const Case refused[] = {
        {QString(), QString(), {true, false, Cubit::kEmptyFirst}},
        {QString(), kGood, {true, false, Cubit::kEmptyFirst}},
        {QStringLiteral("abc"), QString(), {true, false, Cubit::kWeak}},
        {kWeakDigits, kOther, {true, false, Cubit::kWeak}},
        {kGood, QString(), {false, true, std::nullopt, Cubit::kEmptySecond}},
        {kGood, kOther, {false, true, std::nullopt, Cubit::kNotEqual}},
    };
    for (const Case &c : refused) {
        Cubit cubit(AuthDataProvider::instance());
        runTask(cubit.submitPassword(c.first, c.second, QStringLiteral("13800000001"), QStringLiteral("123456")));
        expectErrors(cubit.state(), c.errors, c.first + QStringLiteral(" / ") + c.second);
        EXPECT_FALSE(cubit.state().updated);
    }
    EXPECT_TRUE(requestsTo(QStringLiteral("/person/v1/password")).isEmpty()) << "nothing refused reaches the service";

    Cubit cubit(AuthDataProvider::instance());
    runTask(cubit.submitPassword(kGood, kGood, QStringLiteral("13800000001"), QStringLiteral("000000")));
    EXPECT_FALSE(cubit.state().updated) << "a wrong code is refused by the service";
    runTask(cubit.submitPassword(kGood, kGood, QStringLiteral("13800000001"), QStringLiteral("123456")));
    EXPECT_TRUE(cubit.state().updated);
    const QList<RecordedRequest> sent = requestsTo(QStringLiteral("/person/v1/password"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.last().json().value("password", ""), kGood.toStdString());
    EXPECT_EQ(sent.last().json().value("code", ""), "123456");
    EXPECT_EQ(sent.last().json().value("phone", ""), "13800000001");
    EXPECT_EQ(m_service.data()["users"]["10001"]["password"], kGood.toStdString());
}
