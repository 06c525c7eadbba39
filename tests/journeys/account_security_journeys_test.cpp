// The account page's security dialogs as the signed-in person uses them: the password and phone
// changes behind an SMS code to the current phone, binding WeChat in the runner's QR window and
// unbinding it, and the account's deletion.
#include "journey.h"

namespace journeys {
namespace {

using namespace std::chrono_literals;
using client_session::keys::a;
using client_session::keys::escape;
using client_session::keys::leftCtrl;

class AccountSecurityJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (!HasFatalFailure()) {
            startClient();
            signIn();
            openAccountPage();
        }
    }

    void openAccountPage()
    {
        click(QStringLiteral("invitationRewardsIcon"));
        waitForNode(QStringLiteral("账号设置"));
        click(QStringLiteral("账号设置"));
        waitForNode(QStringLiteral("修改名称"));
        expectNotBlank();
    }
    // The security rows sit at the page's foot, below the window's height.
    void scrollToSecurityRows()
    {
        const AccessibleNode name = waitForNode(QStringLiteral("修改名称"));
        person().scroll(name.centre(), 10);
        waitFor(QStringLiteral("the deletion row in view"), [](const AccessibleTree &t) {
            const AccessibleNode *row = t.first(QStringLiteral("注销账号"), QStringLiteral("push button"));
            const AccessibleNode *window = t.mainWindow();
            return row != nullptr && window != nullptr && window->extents.contains(row->extents);
        });
    }

    // The editable field right below the label named `label` (the dialogs' fields carry only hints).
    AccessibleNode fieldBelow(const QString &label)
    {
        AccessibleNode found;
        waitFor(QStringLiteral("a field below ") + label, [&](const AccessibleTree &t) {
            const QList<const AccessibleNode *> labels = t.named(label);
            if (labels.isEmpty()) {
                return false;
            }
            const AccessibleNode *above = labels.last();
            const AccessibleNode *best = nullptr;
            for (const AccessibleNode &node : t.nodes) {
                if (node.isEditable() && !node.extents.isEmpty() && node.extents.top() >= above->extents.bottom()
                    && (best == nullptr || node.extents.top() < best->extents.top())) {
                    best = &node;
                }
            }
            if (best != nullptr) {
                found = *best;
            }
            return best != nullptr;
        });
        return found;
    }
    void typeInto(const AccessibleNode &field, const QString &text)
    {
        click(field);
        person().chord({leftCtrl, a});
        person().type(text);
    }
    // "获取验证码", the stand-in captcha, then the countdown in place of the button.
    void requestCode()
    {
        click(QStringLiteral("获取验证码"));
        click(QStringLiteral("拖动完成拼图（点击通过）"), QStringLiteral("push button"));
        waitForGone(QStringLiteral("获取验证码"));
    }
    // The first step of the password and phone dialogs: the current phone's code.
    void verifyCurrentPhone()
    {
        waitForNode(QStringLiteral("第一步 - 验证手机号"));
        requestCode();
        typeInto(fieldBelow(QStringLiteral("验证码")), QStringLiteral("123456"));
        click(QStringLiteral("下一步"));
    }
    bool requested(const char *path) { return service().get(QStringLiteral("/__fake/requests")).contains(path); }
    // "退出登录" and its confirmation, then a password sign-in with what the dialogs changed.
    void signOutAndSignInAs(const QString &phone, const QString &password)
    {
        click(QStringLiteral("退出登录"));
        const AccessibleTree asked = waitFor(QStringLiteral("the sign-out question"),
                                             [](const AccessibleTree &t) { return t.contains(QStringLiteral("确定要退出登录吗？")); });
        click(*asked.named(QStringLiteral("退出登录")).constLast()); // the side bar's entry comes first
        waitForNode(QStringLiteral("使用密码登录"), {}, 20s);
        submitPassword(password, phone);
        waitForMainWindow();
        expectNotBlank();
    }
};

// "修改密码": the code to the current phone, the new password twice and "完成设置" close the
// dialog; after signing out the new password signs in.
TEST_F(AccountSecurityJourney, APasswordChangeAfterTheCurrentPhonesCode)
{
    scrollToSecurityRows();
    click(QStringLiteral("修改密码"));
    verifyCurrentPhone();
    waitForNode(QStringLiteral("第二步 - 设置新密码"));
    typeInto(fieldBelow(QStringLiteral("设置密码")), QStringLiteral("newpass123"));
    typeInto(fieldBelow(QStringLiteral("确认密码")), QStringLiteral("newpass123"));
    click(QStringLiteral("完成设置"));
    waitForGone(QStringLiteral("第二步 - 设置新密码"));
    EXPECT_TRUE(requested("/person/v1/password"));
    expectNotBlank();
    signOutAndSignInAs(QStringLiteral("13800000001"), QStringLiteral("newpass123"));
}

// "修改手机号": the current phone's code, then 13800000088 with its own code; the row shows the
// new number masked, Escape closes a second opening, and the new number signs in.
TEST_F(AccountSecurityJourney, APhoneChangeShowsTheNewNumberOnThePage)
{
    click(QStringLiteral("修改手机号"));
    verifyCurrentPhone();
    waitForNode(QStringLiteral("第二步 - 绑定新手机号"));
    typeInto(fieldBelow(QStringLiteral("手机号")), QStringLiteral("13800000088"));
    requestCode();
    typeInto(fieldBelow(QStringLiteral("验证码")), QStringLiteral("123456"));
    click(QStringLiteral("绑定手机"));
    waitForGone(QStringLiteral("第二步 - 绑定新手机号"));
    waitFor(QStringLiteral("the new number on the page"),
            [](const AccessibleTree &t) { return t.contains(QStringLiteral("138 •••• 0088")); });
    click(QStringLiteral("修改手机号"));
    waitForNode(QStringLiteral("第一步 - 验证手机号"));
    person().press(escape);
    waitForGone(QStringLiteral("第一步 - 验证手机号"));
    expectNotBlank();
    signOutAndSignInAs(QStringLiteral("13800000088"), QStringLiteral("Test1234"));
}

// A failed scan leaves "绑定"; then "绑定" opens the QR window again, its scan binds, the dialog
// closes and the row offers "解绑"; "解绑" and "解除绑定" bring back "绑定".
TEST_F(AccountSecurityJourney, WechatBindsFromTheQrWindowAndUnbinds)
{
    // A failed scan first: its message, the window gone, "绑定" still offered.
    service().post(QStringLiteral("/__fake/wx/binding"), R"({"failNext":true})");
    scrollToSecurityRows();
    click(QStringLiteral("绑定"));
    click(QStringLiteral("模拟扫码（新账号）"), QStringLiteral("push button"));
    waitForNode(QStringLiteral("绑定失败，请重试"));
    waitForGone(QStringLiteral("模拟扫码（新账号）"));
    waitForNode(QStringLiteral("绑定"));

    click(QStringLiteral("绑定"));
    click(QStringLiteral("模拟扫码（已绑定账号）"), QStringLiteral("push button"));
    waitForNode(QStringLiteral("解绑"));
    waitFor(QStringLiteral("the WeChat nickname"), [](const AccessibleTree &t) { return t.contains(QStringLiteral("ID: 微信测试")); });
    waitForGone(QStringLiteral("模拟扫码（已绑定账号）"));
    click(QStringLiteral("解绑"));
    const AccessibleTree asked = waitFor(QStringLiteral("the unbinding question"), [](const AccessibleTree &t) {
        return t.contains(QStringLiteral("确定要解绑微信账号?")) && t.named(QStringLiteral("解除绑定")).size() == 2;
    });
    click(*asked.named(QStringLiteral("解除绑定")).last()); // the title, then the button
    waitForNode(QStringLiteral("绑定"));
    waitForGone(QStringLiteral("确定要解绑微信账号?"));
    expectNotBlank();
}

// "注销账号" ticked and confirmed returns to the login window; signing in again shows the
// cooling-off page.
TEST_F(AccountSecurityJourney, DeletionSignsOutIntoTheCoolingOffPeriod)
{
    scrollToSecurityRows();
    click(QStringLiteral("注销账号"), QStringLiteral("push button"));
    waitForNode(QStringLiteral("注销协议"));
    click(QStringLiteral("disableAgree"));
    const AccessibleTree shown = waitFor(QStringLiteral("the enabled confirmation"), [](const AccessibleTree &t) {
        const QList<const AccessibleNode *> buttons = t.named(QStringLiteral("注销账号"), QStringLiteral("push button"));
        return !buttons.isEmpty() && buttons.last()->isEnabled();
    });
    click(*shown.named(QStringLiteral("注销账号"), QStringLiteral("push button")).last());
    waitForNode(QStringLiteral("使用密码登录"), {}, 20s);
    submitPassword(QStringLiteral("Test1234"));
    waitFor(QStringLiteral("the cooling-off page"), [](const AccessibleTree &t) { return t.contains(QStringLiteral("冷静期")); });
    expectNotBlank();
}

} // namespace
} // namespace journeys
