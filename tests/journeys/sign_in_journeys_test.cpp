// Signing in as a person does: the login window's forms, wrong input first, and the automatic
// sign-in of a second start.
#include "journey.h"

namespace journeys {
namespace {

using client_session::keys::a;
using client_session::keys::leftCtrl;

class SignInJourney : public Journey {
protected:
    // A wrong password refused, then the right one typed over it (not yet submitted).
    void retypeAfterARefusal()
    {
        startClient();
        submitPassword(QStringLiteral("Wrong999"));
        waitForNode(QStringLiteral("账号或密码错误"));
        click(waitForFields(2).at(1));
        person().chord({leftCtrl, a});
        person().type(QStringLiteral("Test1234"));
    }
};

// A wrong password is refused with a notice, and the right one then signs in.
TEST_F(SignInJourney, PasswordAfterAWrongOne)
{
    retypeAfterARefusal();
    click(QStringLiteral("登录"), QStringLiteral("push button"));
    waitForMainWindow();
    expectNotBlank();
}

// Typing again after a refused password takes the refusal away.
TEST_F(SignInJourney, WrongPasswordNoticeClearsWhenRetyped)
{
    retypeAfterARefusal();
    waitForGone(QStringLiteral("账号或密码错误"), 15s);
}

// The SMS form: a wrong code is refused, the test code after the stand-in captcha signs in.
TEST_F(SignInJourney, SmsCodeAfterAWrongOne)
{
    startClient();
    const AccessibleNode phone = waitForFields(2).at(0);
    click(phone);
    person().type(QStringLiteral("13800000001"));
    click(QStringLiteral("获取验证码"));
    click(QStringLiteral("拖动完成拼图（点击通过）"), QStringLiteral("push button"));
    // The code is on its way: the button gives way to the countdown.
    waitForGone(QStringLiteral("获取验证码"));
    click(waitForFields(2).at(1));
    person().type(QStringLiteral("000000"));
    click(QStringLiteral("注册 / 登录"), QStringLiteral("push button"));
    waitForNode(QStringLiteral("验证码错误"));
    click(fieldHolding(QStringLiteral("000000")));
    person().chord({leftCtrl, a});
    person().type(QStringLiteral("123456"));
    click(QStringLiteral("注册 / 登录"), QStringLiteral("push button"));
    waitForMainWindow();
    expectNotBlank();
}

// Signed in once, the next start goes straight to the main window.
TEST_F(SignInJourney, AutomaticOnTheSecondStart)
{
    startClient();
    signIn();
    stopClient();
    startClient();
    waitForMainWindow();
    expectNotBlank();
    const AccessibleTree shown = tree();
    EXPECT_FALSE(shown.contains(QStringLiteral("使用密码登录"))) << shown.dump().toStdString();
}

} // namespace
} // namespace journeys
