#include "ui/pages/setting/account/security/update_password_content.h"
#include "ui/pages/setting/account/security/verify_fixed_phone_step.h"

#include "data/data/provider_test_support.h"
#include "logic/bloc/sms/sms_bloc.h"
#include "logic/cubit/account/account_update_password_cubit.h"
#include "service/account/auth_data_provider.h"
#include "app_theme/app_colors.h"
#include "ui/boxed_rows/boxed_text.h"
#include "ui/inputs/input_field.h"
#include "ui/inputs/single_line_password_input.h"
#include "ui/inputs/sms_code_single_input.h"

#include <QLabel>
#include <qcoro/qcorotimer.h>
#include <QLineEdit>
#include <QTest>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;

namespace {

/// Delays at a hundredth: the 60-second countdown ticks every 10 ms.
class AccountSecurityTest : public ProviderTest {
protected:
    AccountSecurityTest() : ProviderTest(ProviderTestOptions{.timeScale = 0.01}) {}

    /// A captcha that answers `ret` at once and notes whether the step was hidden meanwhile.
    CaptchaRunner captcha(int ret)
    {
        return [this, ret](QWidget *context) -> QCoro::Task<std::optional<ui::VerificationCodeRet>> {
            auto *step = qobject_cast<VerifyFixedPhoneStep *>(context);
            QPointer<VerifyFixedPhoneStep> alive(step);
            // The hide request may be handled later by the holder: give it a bounded while.
            for (int i = 0; i < 500 && alive && alive->isShownNow(); ++i) {
                co_await QCoro::sleepFor(std::chrono::milliseconds(2));
            }
            m_hiddenDuringCaptcha.append(alive && !alive->isShownNow());
            co_return ui::VerificationCodeRet{.ret = ret, .ticket = QStringLiteral("tk"), .randStr = QStringLiteral("rs")};
        };
    }
    static void type(ui::TextInputFrame *input, const QString &text)
    {
        auto *edit = static_cast<ui::TextInputFrame *>(input)->field();
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(edit, text);
        }
    }
    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, widget->height() / 2));
    }

    QList<bool> m_hiddenDuringCaptcha;
};

} // namespace

TEST_F(AccountSecurityTest, TheCaptchaHidesTheStepAndOnlyAPassedOneSendsACode)
{
    for (const int ret : {2, 0}) {
        SmsBloc sms(AuthDataProvider::instance());
        m_hiddenDuringCaptcha.clear();
        m_service.clearRequests();
        VerifyFixedPhoneStep step(QStringLiteral("13800000001"), sms, nullptr, {}, captcha(ret));
        step.show();
        EXPECT_EQ(step.phoneLine()->text().contains(QStringLiteral(" •••• ")), true);
        auto requesting = step.requestCode();
        ASSERT_TRUE(waitFor([&] { return !m_hiddenDuringCaptcha.isEmpty(); }));
        EXPECT_TRUE(m_hiddenDuringCaptcha.first()) << "the step is hidden while the captcha is up";
        ASSERT_TRUE(waitFor([&] { return step.isShownNow() && step.input()->isVisible(); })) << "back, passed or not: " << ret;
        if (ret == 0) {
            ASSERT_TRUE(waitFor([&] { return !requestsTo(QStringLiteral("/sms/v1/sendSmsCode")).isEmpty(); }));
            const Json sent = requestsTo(QStringLiteral("/sms/v1/sendSmsCode")).first().json();
            EXPECT_EQ(sent.value("ticket", ""), "tk");
            EXPECT_EQ(sent.value("randStr", ""), "rs");
            // The countdown runs to 1 in this step, then "获取验证码" is back.
            ASSERT_TRUE(waitFor([&] { return sms.state().count >= 1; }));
            ASSERT_TRUE(waitFor([&] { return sms.state().count < 1; }, std::chrono::milliseconds(5000)));
        } else {
            ASSERT_TRUE(test_support::flushPosted());
            EXPECT_TRUE(requestsTo(QStringLiteral("/sms/v1/sendSmsCode")).isEmpty()) << "a failed captcha sends nothing";
        }
    }
}

TEST_F(AccountSecurityTest, AWrongCodeShowsTheRefusalAndTheEmptyPanelTapClearsIt)
{
    SmsBloc sms(AuthDataProvider::instance());
    auto code = std::make_shared<SmsCodeHolder>();
    int verified = 0;
    VerifyFixedPhoneStep step(QStringLiteral("13800000001"), sms, code, [&verified] { ++verified; }, captcha(0));
    step.resize(350, 260);
    step.show();
    EXPECT_TRUE(step.nextButton()->isUnavailable()) << "no code, no next step";
    type(step.input(), QStringLiteral("12a3456789"));
    EXPECT_EQ(code->code, QStringLiteral("123456")) << "digits only, six at most";
    EXPECT_FALSE(step.nextButton()->isUnavailable());

    type(step.input(), QStringLiteral("000000"));
    click(step.nextButton());
    ASSERT_TRUE(waitFor([&] { return step.messageLabel()->text() == QStringLiteral("验证码错误"); }));
    EXPECT_EQ(step.input()->look().line, QColor::fromRgba(app_theme::AppColors::error)) << "the underline turns red";
    // With a code typed, a tap on the panel keeps the refusal.
    QTest::mouseClick(&step, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(step.messageLabel()->text(), QStringLiteral("验证码错误"));
    type(step.input(), QString());
    QTest::mouseClick(&step, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(waitFor([&] { return step.messageLabel()->text() == QStringLiteral("验证码"); }));
    EXPECT_NE(step.input()->look().line, QColor::fromRgba(app_theme::AppColors::error));
    EXPECT_EQ(verified, 0);

    type(step.input(), QStringLiteral("123456"));
    QTest::keyClick(step.input()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return verified == 1; }));
}

TEST_F(AccountSecurityTest, ThePasswordChangeVerifiesThePhoneThenSendsTheNewPasswordWithThatCode)
{
    int updated = 0;
    UpdatePasswordContent content(QStringLiteral("13800000001"), AuthDataProvider::instance(), nullptr, [&updated] { ++updated; },
                                  captcha(0));
    content.show();
    VerifyFixedPhoneStep *verify = content.verifyStep();
    ASSERT_NE(verify, nullptr);
    auto requesting = verify->requestCode();
    ASSERT_TRUE(waitFor([&] { return content.sms().state().count >= 1; }));
    type(verify->input(), QStringLiteral("123456"));
    click(verify->nextButton());
    ASSERT_TRUE(waitFor([&] { return content.inSecondStep(); }));
    EnsurePasswordStep *ensure = content.ensureStep();
    ASSERT_TRUE(ensure->isVisible());
    // The second step is taller: let the window take its new size, as the dialog's frame does.
    ASSERT_TRUE(test_support::flushPosted());
    content.adjustSize();
    EXPECT_EQ(ensure->firstLabel()->text(), QStringLiteral("设置密码"));

    // Weak, then unequal: refused in place, nothing sent, the typed text kept.
    type(ensure->firstInput(), QStringLiteral("1234567"));
    type(ensure->secondInput(), QStringLiteral("x"));
    ASSERT_TRUE(waitFor([&] { return ensure->firstLabel()->text() == AccountUpdatePasswordCubit::kWeak; }));
    EXPECT_TRUE(ensure->doneButton()->isUnavailable());
    type(ensure->firstInput(), QStringLiteral("newpass123"));
    type(ensure->secondInput(), QStringLiteral("newpass12"));
    EXPECT_TRUE(ensure->doneButton()->isUnavailable());
    QTest::keyClick(ensure->secondInput()->field(), Qt::Key_Return);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(requestsTo(QStringLiteral("/person/v1/password")).isEmpty());
    EXPECT_EQ(ensure->firstInput()->field()->text(), QStringLiteral("newpass123"));

    type(ensure->secondInput(), QStringLiteral("newpass123"));
    ASSERT_FALSE(ensure->doneButton()->isUnavailable());
    click(ensure->doneButton());
    ASSERT_TRUE(waitFor([&] { return updated == 1; }));
    EXPECT_TRUE(m_toasts.contains(QStringLiteral("info ") + AccountUpdatePasswordCubit::kUpdated));
    const Json sent = requestsTo(QStringLiteral("/person/v1/password")).first().json();
    EXPECT_EQ(sent.value("code", ""), "123456") << "the verified code is sent again";
    EXPECT_EQ(m_service.data()["users"]["10001"]["password"], "newpass123");
}
