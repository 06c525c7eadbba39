#include "logic/bloc/login/login_bloc_test_support.h"

#include "etc/toast/recorded_toasts.h"
#include "service/webview/web_view_service_v2.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

using namespace login_test;
using namespace std::chrono_literals;
using zeph::AuthState;

namespace {

/// Stands in for the runner service: opens numbered windows, records hides and closes, and lets
/// a test play a page's navigation.
class FakeWebView final : public ui::WebViewHost {
public:
    QCoro::Task<std::optional<RunnerId>> createCaptchaWindow(QRect) override
    {
        ++captchas;
        if (!hasAppId) {
            co_return std::nullopt;
        }
        co_return ++m_next;
    }
    QCoro::Task<std::optional<RunnerId>> openWx(QString url, std::function<void()> beforeOpenUrl)
    {
        wxUrls.append(url);
        if (beforeOpenUrl) {
            beforeOpenUrl();
        }
        co_return ++m_next;
    }
    void showWebview(bool show) override { shows.append(show); }
    void close() override
    {
        ++closes;
        dropUrlCallbacks();
    }
    void navigate(RunnerId runner, const QUrl &url) { deliverUrl(runner, url); }
    [[nodiscard]] RunnerId last() const { return m_next; }

    bool hasAppId = true;
    int captchas = 0;
    int closes = 0;
    QList<bool> shows;
    QStringList wxUrls;

private:
    RunnerId m_next = 0;
};

class AuthFlowsTest : public LoginTest {
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        zeph::AuthBloc::Services services;
        services.webView = [this] { return &m_view; };
        services.openCaptcha = [this] { return m_view.createCaptchaWindow({}); };
        services.openWxWindow = [this](QString url, std::function<void()> before) { return m_view.openWx(std::move(url), std::move(before)); };
        m_auth = std::make_unique<zeph::AuthBloc>(std::move(services));
    }

    [[nodiscard]] static QUrl captchaResult(const QString &ret)
    {
        QUrl url = zeph::WebViewServiceV2::captchaResultAddress();
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("ret"), ret);
        query.addQueryItem(QStringLiteral("ticket"), QStringLiteral("t-1"));
        query.addQueryItem(QStringLiteral("randStr"), QStringLiteral("r-1"));
        url.setQuery(query);
        return url;
    }

    /// Opens the captcha for `phone` and waits until its window is listened to.
    void openCaptcha(const QString &phone)
    {
        const int before = m_view.captchas;
        m_auth->add(zeph::AuthCaptcha{phone});
        ASSERT_TRUE(test_support::waitFor([&] { return m_view.captchas > before && m_view.urlCallbackCount() == 1; }));
    }

    /// The QR page's scan as the runner does it: the scan address is loaded, then reported.
    void scan(const QString &scanner, QUrl target = {})
    {
        const QUrl redirect(m_auth->state().redirectUri);
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("code"), QStringLiteral("c"));
        query.addQueryItem(QStringLiteral("scanner"), scanner);
        query.addQueryItem(QStringLiteral("state"), m_auth->state().stateCode);
        QUrl loaded = redirect;
        loaded.setQuery(query);
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(loaded));
        ASSERT_TRUE(test_support::waitFor([reply] { return reply->isFinished(); }));
        EXPECT_EQ(reply->error(), QNetworkReply::NoError);
        delete reply;
        m_view.navigate(m_view.last(), target.isEmpty() ? loaded : target);
    }

    void startWx()
    {
        m_auth->add(zeph::AuthWxLogin{});
        ASSERT_TRUE(test_support::waitFor([this] { return m_view.urlCallbackCount() == 1 && !m_view.wxUrls.isEmpty(); }));
    }

    [[nodiscard]] int timers() const { return int(m_auth->findChildren<QTimer *>().size()); }

    timing::ScopedTimeScale m_timeScale{0.05};
    FakeWebView m_view;
};

TEST_F(AuthFlowsTest, CaptchaChecksThePhoneAndOnlyAPassedCaptchaOfItsOwnWindowAsksForACode)
{
    for (const auto &[phone, message] : {std::pair<QString, QString>{"", "请输入手机号"}, {"12345", "请输入正确的手机号"}}) {
        m_auth->add(zeph::AuthCaptcha{phone});
        ASSERT_TRUE(test_support::waitFor([&] { return m_auth->state().isPhoneError; }));
        EXPECT_EQ(m_auth->state().phoneError, message);
        EXPECT_FALSE(m_auth->state().showMask);
        m_auth->add(zeph::AuthPhoneLostFocus{"13800000001"});
    }
    EXPECT_EQ(m_view.captchas, 0);

    openCaptcha("13800000001");
    EXPECT_TRUE(m_auth->state().showMask);
    // Another runner's navigation, and a page address that only resembles the result address.
    m_view.navigate(m_view.last() + 7, captchaResult("0"));
    QUrl lookalike = captchaResult("0");
    lookalike.setPath(lookalike.path() + QStringLiteral("x"));
    m_view.navigate(m_view.last(), lookalike);
    m_view.navigate(m_view.last(), captchaResult("2"));
    ASSERT_TRUE(test_support::waitFor([this] { return !m_auth->state().showMask; }));
    EXPECT_EQ(m_view.shows, QList<bool>({false, false}));
    QCoreApplication::processEvents();
    EXPECT_EQ(int(requestsTo("/sms/v1/sendSmsCode").size()), 0);
    EXPECT_EQ(m_auth->state().count, -1);

    // The code goes to the phone the state holds when the result arrives.
    openCaptcha("13800000001");
    m_auth->add(zeph::AuthPhoneLostFocus{"13800000002"});
    m_view.navigate(m_view.last(), captchaResult("0"));
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().count >= 0; }));
    const Json body = requestsTo("/sms/v1/sendSmsCode").last().json();
    EXPECT_EQ(body.value("phone", ""), "13800000002");
    EXPECT_EQ(body.value("ticket", ""), "t-1");
    EXPECT_EQ(body.value("randStr", ""), "r-1");
    EXPECT_FALSE(everythingWritten().contains(QStringLiteral("t-1")));

    // A second code mid-countdown restarts at 60 with one timer, which stops after -1.
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().count < 55; }));
    openCaptcha("13800000002");
    m_view.navigate(m_view.last(), captchaResult("0"));
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().count >= 58; }));
    EXPECT_EQ(timers(), 1);
    ASSERT_TRUE(test_support::waitFor([this] { return !m_auth->countdownRunning(); }, 10s));
    EXPECT_EQ(m_auth->state().count, -1);
}

TEST_F(AuthFlowsTest, RefusedOrLostCodeRequestsAndAMissingAppId)
{
    m_service.route(QStringLiteral("POST"), QStringLiteral("/client/v1/sms/v1/sendSmsCode"),
                    [](const RecordedRequest &) { return Reply::json(fake_service::envelope(nullptr, false, QStringLiteral("发送太频繁"))); });
    m_auth->add(zeph::AuthRequireSmsCode{"13800000001", "t", "r"});
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().isSmsCodeError; }));
    EXPECT_EQ(m_auth->state().smsCodeError, "发送太频繁");
    EXPECT_EQ(m_auth->state().count, -1);
    EXPECT_FALSE(m_auth->countdownRunning());

    m_service.route(QStringLiteral("POST"), QStringLiteral("/client/v1/sms/v1/sendSmsCode"),
                    [](const RecordedRequest &) { return Reply::withStatus(502); });
    m_auth->add(zeph::AuthRequireSmsCode{"13800000001", "t", "r"});
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().networkLost; }));

    // A captcha window that does not come up lifts the dimming it put on and says so, or the
    // login window would take no input.
    zeph::RecordedToasts toasts;
    m_view.hasAppId = false;
    QList<bool> masks;
    QObject::connect(m_auth.get(), &bloc::BlocBase::stateChanged, [&] { masks.append(m_auth->state().showMask); });
    m_auth->add(zeph::AuthCaptcha{"13800000001"});
    ASSERT_TRUE(test_support::waitFor([&] { return !toasts.shown.isEmpty(); }));
    EXPECT_EQ(m_view.captchas, 1);
    EXPECT_EQ(toasts.shown, QStringList{QStringLiteral("验证码加载失败，请稍后重试")});
    EXPECT_TRUE(masks.contains(true));
    ASSERT_FALSE(masks.isEmpty());
    EXPECT_FALSE(masks.last());
    EXPECT_FALSE(m_auth->state().showMask);
    EXPECT_EQ(m_view.urlCallbackCount(), 0);
}

TEST_F(AuthFlowsTest, WeChatScanOfTheBoundAccountSignsInOnlyFromTheNamedAddress)
{
    startWx();
    const AuthState &state = m_auth->state();
    EXPECT_TRUE(state.showMask);
    EXPECT_FALSE(state.pending);
    EXPECT_EQ(m_view.wxUrls, QStringList{state.wxUrl});
    ASSERT_FALSE(state.redirectUri.isEmpty());
    EXPECT_TRUE(state.stateCode.startsWith(QStringLiteral("wxs-")));

    // Addresses that differ from the named one in port, path or scheme start no poll.
    const QUrl named(state.redirectUri);
    QList<QUrl> others;
    for (int change = 0; change < 3; ++change) {
        QUrl other = named;
        if (change == 0) {
            other.setPort(named.port() + 1);
        } else if (change == 1) {
            other.setPath(named.path() + QStringLiteral("/more"));
        } else {
            other.setScheme(QStringLiteral("https"));
        }
        m_view.navigate(m_view.last(), other);
    }
    // The scan on the named address is the sentinel: its poll is the only one.
    scan(QStringLiteral("bound"));
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().success; }));
    EXPECT_EQ(int(requestsTo("/v1/login/loginQuery").size()), 1);
    EXPECT_EQ(m_auth->state().uid, "10001");
    EXPECT_EQ(m_auth->state().unionId, "union-10001");
    EXPECT_FALSE(m_auth->state().forBindingView);
    EXPECT_FALSE(m_auth->state().showMask);
}

TEST_F(AuthFlowsTest, WeChatWithoutAnAccountBindsAPhoneAndAnUnknownStatusStops)
{
    startWx();
    scan(QStringLiteral("new"));
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().isThirdPartyBindingPhone; }));
    EXPECT_EQ(m_auth->state().wxNickName, "微信新用户");

    m_auth->add(zeph::AuthBindingPhone{"", "", m_auth->state().unionId, m_auth->state().wxNickName});
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().isPhoneError && m_auth->state().isSmsCodeError; }));
    EXPECT_EQ(m_auth->state().phoneError, "手机号不能为空");
    EXPECT_EQ(m_auth->state().smsCodeError, "请输入验证码");
    m_auth->add(zeph::AuthCleanError{});

    m_auth->add(zeph::AuthBindingPhone{"13900000077", "000000", m_auth->state().unionId, m_auth->state().wxNickName});
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().isSmsCodeError; }));
    EXPECT_EQ(m_auth->state().smsCodeError, "验证码错误");

    // A second binding while one is in flight sends nothing.
    m_auth->add(zeph::AuthBindingPhone{"13900000077", "123456", m_auth->state().unionId, m_auth->state().wxNickName});
    m_auth->add(zeph::AuthBindingPhone{"13900000077", "123456", m_auth->state().unionId, m_auth->state().wxNickName});
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().success; }));
    EXPECT_EQ(int(requestsTo("/v1/login/wxLoginBindPhone").size()), 2);
    EXPECT_TRUE(m_auth->state().forBindingView);
    EXPECT_EQ(m_auth->state().phone, "13900000077");
    EXPECT_EQ(requestsTo("/v1/login/wxLoginBindPhone").last().json().value("wxNickname", ""), "微信新用户");

    // A status the client does not know: the WeChat data is kept, the mask goes, nothing else.
    m_auth = std::make_unique<zeph::AuthBloc>(zeph::AuthBloc::Services{[this] { return &m_view; }, {}, {},
        [this](QString url, std::function<void()> before) { return m_view.openWx(std::move(url), std::move(before)); }});
    startWx();
    scan(QStringLiteral("odd"));
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().unionId == "union-odd" && !m_auth->state().showMask; }));
    ASSERT_TRUE(test_support::waitFor([this] { return !m_reports.isEmpty(); }));
    EXPECT_FALSE(m_auth->state().success);
    EXPECT_FALSE(m_auth->state().isThirdPartyBindingPhone);
    EXPECT_TRUE(everythingWritten().contains(QStringLiteral("Invalid value")));
}

TEST_F(AuthFlowsTest, ForgottenPasswordChecksTheCodeThenSetsAStrongPassword)
{
    m_auth->add(zeph::AuthRequiredForgetPassword{"13800000002", "000000"});
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().isSmsCodeError; }));
    EXPECT_EQ(m_auth->state().smsCodeError, "验证码错误");
    EXPECT_FALSE(requestsTo("/login/v1/login").last().json().value("autoRegister", true));

    m_auth->add(zeph::AuthRequiredForgetPassword{"13800000002", "123456"});
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().settingPassword; }));
    EXPECT_EQ(m_auth->state().uid, "10002");
    EXPECT_FALSE(m_auth->state().success);

    struct Case {
        QString password;
        QString repeated;
        bool first;
        bool second;
        QString secondText;
    };
    const QList<Case> cases = {
        {"", "", false, false, ""},
        {"", "abc", false, true, "两次输入的密码不一致"},
        {"1234", "", true, false, ""},
        {"abcd1234", "", false, false, ""},
        {"12345678", "12345678", true, false, ""},
        {"abcd1234", "abcd1234", false, false, ""},
        {"abcd1234", "abcd12345", false, true, "两次输入的密码不一致"},
        {"123", "abcd12345", true, true, "两次输入的密码不一致"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.password.toStdString() + " / " + c.repeated.toStdString());
        m_auth->add(zeph::AuthPasswordsLostFocus{c.password, c.repeated});
        EXPECT_EQ(m_auth->state().isFirstPasswordError, c.first);
        if (c.first) {
            EXPECT_EQ(m_auth->state().firstPasswordError, "密码不符合要求");
        }
        EXPECT_EQ(m_auth->state().isSecondPasswordError, c.second);
        if (c.second) {
            EXPECT_EQ(m_auth->state().secondPasswordError, c.secondText);
        }
    }

    // Eight digits twice are weak: no request. A strong password twice is set.
    int succeeded = 0;
    m_auth->add(zeph::AuthCleanError{});
    m_auth->add(zeph::AuthUpdatePassword{"12345678", "12345678", "123456", [&] { ++succeeded; }});
    m_auth->add(zeph::AuthUpdatePassword{"abcd1234", "", "123456", [&] { ++succeeded; }});
    EXPECT_EQ(m_auth->state().secondPasswordError, "请再次输入你的密码");
    m_auth->add(zeph::AuthCleanError{});
    m_auth->add(zeph::AuthUpdatePassword{"abcd1234", "abcd1234", "123456", [&] { ++succeeded; }});
    ASSERT_TRUE(test_support::waitFor([&] { return succeeded == 1; }));
    ASSERT_EQ(int(requestsTo("/person/v1/password").size()), 1);
    EXPECT_EQ(requestsTo("/person/v1/password").last().json().value("phone", ""), "13800000002");
    EXPECT_EQ(requestsTo("/person/v1/password").last().header("zeph_person"), "10002");

    m_auth->add(zeph::AuthReset{});
    m_auth->add(zeph::AuthLoginWithPassword{"13800000002", "abcd1234"});
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().success; }));
}

TEST_F(AuthFlowsTest, CoolingOffAccountWithdrawsOnlyWhenTheServiceAgrees)
{
    m_auth->add(zeph::AuthLoginWithSmsCode{"13800000099", "123456"});
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().isFrozen; }));
    EXPECT_EQ(m_auth->state().name, "冷静期用户");
    EXPECT_EQ(m_auth->state().frozenStartTime, 1767225600000);
    EXPECT_EQ(m_auth->state().uid, "19001");
    EXPECT_FALSE(m_auth->state().pending);
    EXPECT_FALSE(m_auth->state().success);

    m_auth->add(zeph::AuthUnfrozen{});
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().success; }));
    EXPECT_EQ(int(requestsTo("/person/v1/enabled").size()), 1);
    EXPECT_GE(m_view.closes, 1);

    // After a forgotten-password check: a refused withdrawal keeps the cooling-off page.
    m_service.data()["users"]["19001"]["disabledStartTime"] = 1767225600000;
    m_auth = std::make_unique<zeph::AuthBloc>(zeph::AuthBloc::Services{[this] { return &m_view; }, {}, {}, {}});
    m_auth->add(zeph::AuthRequiredForgetPassword{"13800000099", "123456"});
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().isFrozen; }));
    answer(QStringLiteral("PUT"), QStringLiteral("/client/v1/person/v1/enabled"), nullptr, false);
    m_auth->add(zeph::AuthResetPasswordUnfrozen{});
    ASSERT_TRUE(test_support::waitFor([this] { return int(requestsTo("/person/v1/enabled").size()) == 2; }));
    ASSERT_TRUE(test_support::waitFor([this] { return !m_auth->isBusy(); }));
    EXPECT_TRUE(m_auth->state().isFrozen);
    EXPECT_FALSE(m_auth->state().settingPassword);

    answer(QStringLiteral("PUT"), QStringLiteral("/client/v1/person/v1/enabled"), Json{{"uid", "19001"}});
    m_auth->add(zeph::AuthResetPasswordUnfrozen{});
    ASSERT_TRUE(test_support::waitFor([this] { return m_auth->state().settingPassword; }));
    EXPECT_FALSE(m_auth->state().isFrozen);
    EXPECT_FALSE(m_auth->state().success);
}

} // namespace
