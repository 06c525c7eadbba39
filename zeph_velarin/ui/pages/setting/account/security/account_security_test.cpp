#include "ui/pages/setting/account/security/update_password_content.h"
#include "ui/pages/setting/account/security/update_phone_content.h"
#include "ui/pages/setting/account/security/verify_fixed_phone_step.h"

#include "data/data/provider_test_support.h"
#include "logic/bloc/sms/sms_bloc.h"
#include "logic/cubit/account/account_update_password_cubit.h"
#include "logic/cubit/account/account_update_phone_cubit.h"
#include "service/account/auth_data_provider.h"
#include "app_theme/app_colors.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/inputs/input_field.h"
#include "uikit/inputs/single_line_password_input.h"
#include "uikit/inputs/single_line_phone_input.h"
#include "uikit/inputs/sms_code_single_input.h"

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

namespace {

/// The phone dialog over the test service, its first step passed.
class PhoneChangeTest : public AccountSecurityTest {
protected:
    void toSecondStep()
    {
        m_content = std::make_unique<UpdatePhoneContent>(QStringLiteral("13800000001"), AuthDataProvider::instance(), nullptr,
                                                         [this](const QString &phone) { m_updatedTo.append(phone); }, passed());
        m_content->show();
        VerifyFixedPhoneStep *verify = m_content->verifyStep();
        ASSERT_NE(verify, nullptr);
        auto requesting = verify->requestCode();
        ASSERT_TRUE(waitFor([&] { return m_content->sms().state().count >= 1; }));
        type(verify->input(), QStringLiteral("123456"));
        click(verify->nextButton());
        ASSERT_TRUE(waitFor([&] { return m_content->inSecondStep(); }));
        ASSERT_TRUE(test_support::flushPosted());
        m_content->adjustSize();
        m_step = m_content->newPhoneStep();
        ASSERT_TRUE(m_step->isVisible());
    }
    static CaptchaRunner passed()
    {
        return [](QWidget *) -> QCoro::Task<std::optional<ui::VerificationCodeRet>> {
            co_return ui::VerificationCodeRet{.ret = 0, .ticket = QStringLiteral("ticket-secret"), .randStr = QStringLiteral("rand-secret")};
        };
    }
    void recordLogs()
    {
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &record) { m_logs.append(record.message); });
    }
    QString phoneLabel() const { return m_step->phoneLabel()->text(); }
    QString codeLabel() const { return m_step->codeLabel()->text(); }
    void leavePhoneInput()
    {
        m_step->codeInput()->field()->setFocus();
        ASSERT_TRUE(test_support::flushPosted());
    }

    std::unique_ptr<UpdatePhoneContent> m_content;
    VerifyNewPhoneStep *m_step = nullptr;
    QStringList m_updatedTo;
    QStringList m_logs;
};

} // namespace

TEST_F(PhoneChangeTest, TheNewNumberNeedsItsOwnCodeAndRefusalsKeepWhatWasTyped)
{
    recordLogs();
    toSecondStep();
    SmsBloc *fresh = m_content->newPhoneSms();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->state().count, -1) << "the first step's countdown does not carry over";
    EXPECT_TRUE(m_step->codeInput()->isGetCodeButtonShown());
    EXPECT_EQ(phoneLabel(), QStringLiteral("手机号"));
    EXPECT_TRUE(m_step->bindButton()->isUnavailable());

    // Malformed: marked on leaving the field and on asking for a code; nothing is sent.
    m_service.clearRequests();
    type(m_step->phoneInput(), QStringLiteral("2381234567"));
    leavePhoneInput();
    ASSERT_TRUE(waitFor([&] { return phoneLabel() == AccountUpdatePhoneCubit::kBadPhone; }));
    auto asking = m_step->requestCode();
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(requestsTo(QStringLiteral("/sms/v1/sendSmsCode")).isEmpty());
    type(m_step->codeInput(), QStringLiteral("123456"));
    EXPECT_TRUE(m_step->bindButton()->isUnavailable()) << "a number marked wrong stays inactive";

    // A number another account holds: the service's refusal on the number.
    type(m_step->phoneInput(), QStringLiteral("13800000002"));
    leavePhoneInput();
    ASSERT_TRUE(waitFor([&] { return phoneLabel() == QStringLiteral("手机号"); }));
    auto sending = m_step->requestCode();
    ASSERT_TRUE(waitFor([&] { return fresh->state().count >= 1; }));
    EXPECT_EQ(requestsTo(QStringLiteral("/sms/v1/sendSmsCode")).last().json().value("phone", ""), "13800000002");
    ASSERT_FALSE(m_step->bindButton()->isUnavailable());
    click(m_step->bindButton());
    ASSERT_TRUE(waitFor([&] { return phoneLabel() == QStringLiteral("该手机号已被其他账号绑定"); }));
    EXPECT_EQ(m_step->phoneInput()->field()->text(), QStringLiteral("13800000002"));

    // A free number with a wrong code: the refusal on the code, the code kept.
    type(m_step->phoneInput(), QStringLiteral("13800000088"));
    leavePhoneInput();
    auto again = m_step->requestCode();
    ASSERT_TRUE(waitFor([&] { return requestsTo(QStringLiteral("/sms/v1/sendSmsCode")).size() == 2; }));
    type(m_step->codeInput(), QStringLiteral("000000"));
    QTest::keyClick(m_step->codeInput()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return codeLabel() == QStringLiteral("验证码错误"); }));
    EXPECT_EQ(m_step->codeInput()->field()->text(), QStringLiteral("000000"));
    EXPECT_TRUE(m_updatedTo.isEmpty());

    type(m_step->codeInput(), QStringLiteral("123456"));
    click(m_step->bindButton());
    ASSERT_TRUE(waitFor([&] { return m_updatedTo == QStringList{QStringLiteral("13800000088")}; }));
    EXPECT_EQ(m_service.data()["users"]["10001"]["phone"], "13800000088");
    EXPECT_TRUE(m_toasts.contains(QStringLiteral("success 手机号修改成功")));
    const Json sent = requestsTo(QStringLiteral("/person/v1/phone")).last().json();
    EXPECT_EQ(sent.value("phone", ""), "13800000088");
    EXPECT_EQ(sent.value("code", ""), "123456");
    for (const QString &line : m_logs) {
        for (const char *secret : {"123456", "ticket-secret", "rand-secret"}) {
            EXPECT_FALSE(line.contains(QLatin1String(secret))) << "logged: " << line.toStdString();
        }
    }
}

TEST_F(PhoneChangeTest, TheNewNumbersCountdownShowsZeroBeforeTheButtonReturns)
{
    toSecondStep();
    type(m_step->phoneInput(), QStringLiteral("13800000088"));
    auto sending = m_step->requestCode();
    ASSERT_TRUE(waitFor([&] { return m_step->codeInput()->count() == 0; }, std::chrono::milliseconds(5000)))
        << "0 is shown in this step";
    EXPECT_FALSE(m_step->codeInput()->isGetCodeButtonShown());
    ASSERT_TRUE(waitFor([&] { return m_step->codeInput()->isGetCodeButtonShown(); }));
}

TEST_F(PhoneChangeTest, RepeatedWrongCodesShowWhenToTryAgain)
{
    toSecondStep();
    type(m_step->phoneInput(), QStringLiteral("13800000088"));
    for (int attempt = 0; attempt < 5; ++attempt) {
        type(m_step->codeInput(), QStringLiteral("00000") + QString::number(attempt));
        m_step->submit();
        ASSERT_TRUE(waitFor([&] { return requestsTo(QStringLiteral("/sms/v1/verifySmsCode")).size() == attempt + 2; }));
    }
    ASSERT_TRUE(waitFor([&] { return codeLabel().startsWith(QStringLiteral("请于")); }));
    EXPECT_TRUE(codeLabel().endsWith(QStringLiteral("后再来尝试")));
    EXPECT_TRUE(requestsTo(QStringLiteral("/person/v1/phone")).isEmpty());
}

TEST(AccountUpdatePhoneCubitTable, TheNumbersChecksAndFocusLoss)
{
    struct Case {
        QString phone;
        bool accepted;
        QString checkMessage;
        bool markedOnFocusLoss;
    };
    const Case cases[] = {
        {QString(), false, AccountUpdatePhoneCubit::kEmptyPhone, false},
        {QStringLiteral("13800000088"), true, QString(), false},
        {QStringLiteral("0013812345678"), false, AccountUpdatePhoneCubit::kBadPhone, true},
        {QStringLiteral("23800000088"), false, AccountUpdatePhoneCubit::kBadPhone, true},
        {QStringLiteral("1380000008"), false, AccountUpdatePhoneCubit::kBadPhone, true},
    };
    for (const Case &c : cases) {
        AccountUpdatePhoneCubit cubit(AuthDataProvider::instance());
        EXPECT_EQ(cubit.checkPhone(c.phone), c.accepted) << c.phone.toStdString();
        EXPECT_EQ(cubit.state().isPhoneInputError, !c.accepted);
        EXPECT_EQ(cubit.state().phoneInputErrorMessage, c.checkMessage);
        cubit.onPhoneFocusLost(c.phone);
        EXPECT_EQ(cubit.state().isPhoneInputError, c.markedOnFocusLoss) << c.phone.toStdString();
        // The message stays after the mark goes.
        EXPECT_EQ(cubit.state().phoneInputErrorMessage, c.markedOnFocusLoss ? AccountUpdatePhoneCubit::kBadPhone : c.checkMessage);
        cubit.phoneOrCodeEdited(c.phone, QStringLiteral("1"));
        EXPECT_EQ(cubit.state().enableUpdatePhone, !c.phone.isEmpty());
    }
}

// The page's dialogs share one SMS holder: a later dialog keeps the running countdown but not an
// earlier dialog's verification, its refusal or its hidden look.
TEST_F(PhoneChangeTest, ASharedHolderKeepsTheCountdownButNotAnEarlierVerification)
{
    SmsBloc shared(AuthDataProvider::instance());
    shared.add(SmsSendSubmit{QStringLiteral("13800000001"), QStringLiteral("r"), QStringLiteral("t")});
    ASSERT_TRUE(waitFor([&] { return shared.state().count >= 1; }));
    shared.add(SmsVerifySubmit{QStringLiteral("13800000001"), QStringLiteral("123456")});
    ASSERT_TRUE(waitFor([&] { return shared.state().verify; }));
    shared.add(SmsVerifyShowStatus{false}); // as if a dialog closed with its captcha up

    UpdatePhoneContent content(QStringLiteral("13800000001"), AuthDataProvider::instance(), &shared, {}, passed());
    content.show();
    ASSERT_TRUE(waitFor([&] { return !shared.state().verify && shared.state().isShow; }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_FALSE(content.inSecondStep()) << "an earlier dialog's verification does not pass this one";
    EXPECT_TRUE(content.verifyStep()->isShownNow());
    EXPECT_GE(shared.state().count, 1) << "the countdown goes on";
    EXPECT_FALSE(content.verifyStep()->input()->isGetCodeButtonShown());
}
