#include "logic/bloc/login/login_bloc_test_support.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace login_test;
using namespace std::chrono_literals;
using zeph::AuthState;

namespace {

class AuthBlocTest : public LoginTest {
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        createAuth();
    }
    /// Adds the event and waits until no sign-in is pending any more.
    template <class E>
    const AuthState &settle(E event)
    {
        m_auth->add(std::move(event));
        EXPECT_TRUE(test_support::waitFor([this] { return !m_auth->state().pending; }));
        return m_auth->state();
    }
};

TEST_F(AuthBlocTest, PasswordAndSmsSignInsSucceed)
{
    const AuthState &byPassword = settle(zeph::AuthLoginWithPassword{"13800000001", "Test1234"});
    EXPECT_TRUE(byPassword.loginDataAllSet());
    EXPECT_EQ(byPassword.uid, "10001");
    EXPECT_EQ(byPassword.phone, "13800000001");
    const auto body = requestsTo("/login/v1/login").last().json();
    EXPECT_EQ(body.value("loginType", ""), "PASSWORD");
    EXPECT_EQ(body.value("auto", false), true);
    EXPECT_EQ(body.value("autoRegister", false), true);

    m_auth->add(zeph::AuthReset{});
    EXPECT_FALSE(m_auth->state().success);
    EXPECT_EQ(m_auth->state().phone, "13800000001");
    m_auth->add(zeph::AuthEnabledAutoLoginChanged{false});
    const AuthState &bySms = settle(zeph::AuthLoginWithSmsCode{"13800000001", "123456"});
    EXPECT_TRUE(bySms.loginDataAllSet());
    EXPECT_EQ(requestsTo("/login/v1/login").last().json().value("auto", true), false);
    EXPECT_EQ(requestsTo("/login/v1/login").last().json().value("loginType", ""), "SMSCODE");
}

TEST_F(AuthBlocTest, RefusedAndCheckedSignInsMarkTheRightInput)
{
    struct Case {
        const char *name;
        zeph::AuthEvent event;
        bool phoneError;
        QString phoneText;
        bool passwordError;
        bool smsError;
        QString inputText;
    };
    const QList<Case> cases = {
        {"empty phone", zeph::AuthLoginWithPassword{"", "x"}, true, "请输入手机号", false, false, ""},
        {"illegal phone", zeph::AuthLoginWithSmsCode{"12345", "123456"}, true, "请输入正确的手机号", false, false, ""},
        {"empty password", zeph::AuthLoginWithPassword{"13800000001", ""}, false, "", true, false, "请输入密码"},
        {"empty code", zeph::AuthLoginWithSmsCode{"13800000001", ""}, false, "", false, true, "请输入验证码"},
        {"unknown phone", zeph::AuthLoginWithPassword{"13900000009", "Test1234"}, true, "该手机号未注册", false, false, ""},
        {"wrong password", zeph::AuthLoginWithPassword{"13800000002", "nope"}, false, "", true, false, "账号或密码错误"},
        {"wrong code", zeph::AuthLoginWithSmsCode{"13800000003", "000000"}, false, "", false, true, "验证码错误"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        createAuth();
        std::visit([this](auto event) { settle(std::move(event)); }, c.event);
        const AuthState &state = m_auth->state();
        EXPECT_FALSE(state.success);
        EXPECT_EQ(state.isPhoneError, c.phoneError);
        if (c.phoneError) {
            EXPECT_EQ(state.phoneError, c.phoneText);
        }
        EXPECT_EQ(state.isPasswordError, c.passwordError);
        EXPECT_EQ(state.isSmsCodeError, c.smsError);
        if (c.passwordError) {
            EXPECT_EQ(state.passwordError, c.inputText);
        }
        if (c.smsError) {
            EXPECT_EQ(state.smsCodeError, c.inputText);
        }
    }
}

TEST_F(AuthBlocTest, NoRequestWithoutAgreementOrWhileOneIsPending)
{
    m_auth->add(zeph::AuthAgreementChanged{false});
    m_auth->add(zeph::AuthLoginWithPassword{"13800000001", "Test1234"});
    m_auth->add(zeph::AuthAgreementChanged{true});
    m_service.route("POST", "/client/v1/login/v1/login", [](const RecordedRequest &) {
        Reply reply = Reply::json(fake_service::envelope(Json{{"uid", "10001"}, {"signature", "sig-x"}}));
        reply.delayMs = 100;
        return reply;
    });
    m_auth->add(zeph::AuthLoginWithPassword{"13800000001", "Test1234"});
    m_auth->add(zeph::AuthLoginWithSmsCode{"13800000001", "123456"});
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().success; }));
    // After success, further attempts are refused too.
    m_auth->add(zeph::AuthLoginWithPassword{"13800000001", "Test1234"});
    ASSERT_TRUE(test_support::waitFor([this] { return !m_auth->isBusy(); }));
    EXPECT_EQ(requestsTo("/login/v1/login").size(), 1);
}

TEST_F(AuthBlocTest, RetryLimitShowsWhenTryingIsAllowedAgain)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        settle(zeph::AuthLoginWithSmsCode{"13800000002", "000000"});
    }
    const qint64 until = m_service.data()["locks"]["13800000002"].get<qint64>();
    const QString expected = "请于" + QDateTime::fromMSecsSinceEpoch(until).toString("HH:mm") + "后再来尝试";
    EXPECT_EQ(m_auth->state().smsCodeError, expected);
    // Locked: even the right code is refused, under the password input for a password attempt.
    const AuthState &locked = settle(zeph::AuthLoginWithPassword{"13800000002", "Test1234"});
    EXPECT_TRUE(locked.isPasswordError);
    EXPECT_EQ(locked.passwordError, expected);
    EXPECT_TRUE(m_toasts.filter("endTime").isEmpty());

    m_service.route("POST", "/client/v1/login/v1/login", [](const RecordedRequest &) {
        return Reply::json(fake_service::envelope(Json{{"type", "ERROR_RETRY_LIMIT"}, {"endTime", "later"}}, false, "稍后再试"));
    });
    const AuthState &odd = settle(zeph::AuthLoginWithPassword{"13800000001", "Test1234"});
    EXPECT_EQ(odd.passwordError, "稍后再试");
    EXPECT_FALSE(m_toasts.filter("login 返回 endTime 不为 int").isEmpty()) << m_toasts.join("|").toStdString();
}

TEST_F(AuthBlocTest, OddAnswersEndTheAttempt)
{
    m_service.route("POST", "/client/v1/login/v1/login",
                    [](const RecordedRequest &) { return Reply::json(fake_service::envelope(nullptr, false, {})); });
    settle(zeph::AuthLoginWithPassword{"13800000001", "Test1234"});
    EXPECT_FALSE(m_toasts.filter("login 返回 data 为空").isEmpty());

    m_service.route("POST", "/client/v1/login/v1/login",
                    [](const RecordedRequest &) { return Reply::json(fake_service::envelope(Json::object(), false, {})); });
    EXPECT_EQ(settle(zeph::AuthLoginWithPassword{"13800000001", "Test1234"}).passwordError, "服务异常，请稍后再试");

    m_service.route("POST", "/client/v1/login/v1/login", [](const RecordedRequest &) {
        return Reply::json(fake_service::envelope(Json{{"uid", "10001"}, {"signature", "s"}, {"status", "DISABLED"}}));
    });
    const AuthState &disabled = settle(zeph::AuthLoginWithPassword{"13800000001", "Test1234"});
    EXPECT_FALSE(disabled.success);
    EXPECT_FALSE(m_toasts.filter("login 返回 disabledStartTime 不为 int").isEmpty());

    timing::ScopedTimeScale fast(0.02);
    m_service.route("POST", "/client/v1/login/v1/login", [](const RecordedRequest &) { return Reply::withStatus(502); });
    EXPECT_TRUE(settle(zeph::AuthLoginWithPassword{"13800000001", "Test1234"}).networkLost);
}

TEST_F(AuthBlocTest, AnswerLaterThanTheLimitCountsAsALostNetwork)
{
    timing::ScopedTimeScale fast(0.02);
    m_service.route("POST", "/client/v1/login/v1/login", [](const RecordedRequest &) {
        Reply reply = Reply::json(fake_service::envelope(Json{{"uid", "10001"}, {"signature", "sig-late"}}));
        reply.delayMs = 400;
        return reply;
    });
    const AuthState &state = settle(zeph::AuthLoginWithPassword{"13800000001", "Test1234"});
    EXPECT_TRUE(state.networkLost);
    test_support::processEventsFor(500ms); // the late answer's delay passing is what is tested
    EXPECT_FALSE(m_auth->state().success);
    m_auth->add(zeph::AuthNetworkReset{});
    EXPECT_FALSE(m_auth->state().networkLost);
}

TEST_F(AuthBlocTest, AutomaticSignIn)
{
    // Nothing at all without a usable saved session.
    for (const auto &saved : {zeph::AuthAutoLogin{"13800000001", "", "sig-10001"}, zeph::AuthAutoLogin{"123", "10001", "sig-10001"},
                              zeph::AuthAutoLogin{"13800000001", "10001", ""}}) {
        m_auth->add(saved);
    }
    ASSERT_TRUE(test_support::waitFor([this] { return !m_auth->isBusy(); }));
    EXPECT_TRUE(requestsTo("/login/v1/autoLogin").isEmpty());
    EXPECT_EQ(m_auth->state(), AuthState{});

    const AuthState &ok = settle(zeph::AuthAutoLogin{"13800000001", "10001", "sig-10001"});
    EXPECT_TRUE(ok.loginDataAllSet());
    const auto request = requestsTo("/login/v1/autoLogin").last();
    EXPECT_EQ(request.header("zeph_signature"), "sig-10001");
    EXPECT_EQ(request.json().value("loginType", ""), "SIGNATURE");

    // An expired saved signature only ends the attempt.
    createAuth();
    m_service.data()["expired"]["sig-10001"] = true;
    const AuthState &expired = settle(zeph::AuthAutoLogin{"13800000001", "10001", "sig-10001"});
    EXPECT_FALSE(expired.success);
    EXPECT_FALSE(expired.networkLost);
    EXPECT_EQ(expired.phone, "13800000001");
}

TEST_F(AuthBlocTest, AutomaticSignInGivesUpAfterTheLimit)
{
    timing::ScopedTimeScale fast(0.02);
    m_service.route("POST", "/client/v1/login/v1/autoLogin", [](const RecordedRequest &) {
        Reply reply;
        reply.hang = true;
        return reply;
    });
    const AuthState &state = settle(zeph::AuthAutoLogin{"13800000001", "10001", "sig-10001"});
    EXPECT_FALSE(state.success);
    EXPECT_FALSE(state.networkLost);
}

TEST_F(AuthBlocTest, PhoneChecksAndResets)
{
    m_auth->add(zeph::AuthPhoneLostFocus{"138"});
    EXPECT_TRUE(m_auth->state().isPhoneError);
    EXPECT_EQ(m_auth->state().phoneError, "请输入正确的手机号");
    m_auth->add(zeph::AuthPhoneLostFocus{""});
    EXPECT_FALSE(m_auth->state().isPhoneError);
    EXPECT_EQ(m_auth->state().phoneError, "手机号不能为空");
    m_auth->add(zeph::AuthPhoneLostFocus{"13800000001"});
    EXPECT_FALSE(m_auth->state().isPhoneError);

    m_auth->add(zeph::AuthPhoneLostFocus{"138"});
    // A failed check of the password clears a stale phone error.
    settle(zeph::AuthLoginWithPassword{"13800000001", ""});
    EXPECT_FALSE(m_auth->state().isPhoneError);
    m_auth->add(zeph::AuthPasswordLostFocus{"x"});
    EXPECT_TRUE(m_auth->state().isPasswordError);
    m_auth->add(zeph::AuthPasswordLostFocus{""});
    EXPECT_FALSE(m_auth->state().isPasswordError);
    settle(zeph::AuthLoginWithSmsCode{"13800000001", ""});
    m_auth->add(zeph::AuthCleanError{});
    EXPECT_FALSE(m_auth->state().isSmsCodeError);

    m_auth->add(zeph::AuthEnabledAutoLoginChanged{false});
    m_auth->add(zeph::AuthShowMask{true});
    m_auth->add(zeph::AuthReset{});
    AuthState expected;
    expected.phone = "13800000001";
    expected.enabledAutoLogin = false;
    EXPECT_EQ(m_auth->state(), expected);
}

TEST_F(AuthBlocTest, SignInAndSignOutLeaveNoSecretInLogsReportsOrToasts)
{
    createLogin();
    const AuthState &state = settle(zeph::AuthLoginWithPassword{"13800000001", "Test1234"});
    ASSERT_TRUE(state.loginDataAllSet());
    const QString signature = state.signature;
    m_login->add(zeph::LoginSuccess{true, state.phone, state.uid, signature, {}, {}, false});
    ASSERT_TRUE(test_support::waitFor([this] { return m_login->state().loginSuccess; }));
    settle(zeph::AuthLoginWithSmsCode{"13800000001", "123456"});
    m_login->add(zeph::LoginExit{true});
    ASSERT_TRUE(test_support::waitFor([this] { return !m_login->state().loginSuccess && !m_login->isBusy() && !m_auth->isBusy(); }));

    const QString written = everythingWritten();
    ASSERT_FALSE(written.isEmpty());
    EXPECT_FALSE(written.contains("Test1234")) << written.toStdString();
    EXPECT_FALSE(written.contains(signature)) << written.toStdString();
    EXPECT_FALSE(written.contains("\"123456\"")) << written.toStdString();
    EXPECT_FALSE(written.contains("13800000001")) << written.toStdString();
    EXPECT_FALSE(bloc::describe(m_auth->state()).contains(m_auth->state().signature.isEmpty() ? "@@" : m_auth->state().signature));
}

} // namespace
