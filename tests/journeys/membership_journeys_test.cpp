// The membership page and dialog as the signed-in person reaches them: a plan, WeChat and the
// order's code; going back a step and closing.
#include "journey.h"

namespace journeys {
namespace {

using client_session::keys::escape;

class MembershipJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (!HasFatalFailure()) {
            startClient();
            signIn();
            click(QStringLiteral("invitationRewardsIcon"));
            waitForNode(QStringLiteral("星澜域"));
            click(QStringLiteral("星澜域"));
            waitForNode(QStringLiteral("申请认证"));
            waitForText(QStringLiteral("尚未认证公民"));
            expectNotBlank();
        }
    }

    // Views that paint several texts show as one node holding them all.
    AccessibleTree waitForText(const QString &text)
    {
        return waitFor(text, [text](const AccessibleTree &t) { return t.contains(text); });
    }
    void clickText(const QString &text)
    {
        const AccessibleTree tree = waitForText(text);
        if (const AccessibleNode *exact = tree.first(text)) {
            click(*exact);
            return;
        }
        const QList<const AccessibleNode *> nodes = tree.containing(text);
        click(*nodes.last());
    }
    void waitForTextGone(const QString &text)
    {
        waitFor(text + QStringLiteral(" gone"), [text](const AccessibleTree &t) { return !t.contains(text); });
    }
};

// "申请认证", a plan and "微信支付" order the plan and show its code with the agreement link.
TEST_F(MembershipJourney, APlanAndWechatOrderThePlanAndShowItsCode)
{
    clickText(QStringLiteral("申请认证"));
    waitForText(QStringLiteral("￥ 30.0"));
    clickText(QStringLiteral("月度公民"));
    waitForText(QStringLiteral("微信支付"));
    clickText(QStringLiteral("微信支付"));
    waitForText(QStringLiteral("《星澜公民服务协议》"));
    expectNotBlank();
    waitFor(QStringLiteral("the order made"), [this](const AccessibleTree &) {
        return service().get(QStringLiteral("/__fake/requests")).contains("/order/v1/create");
    });
    expectNotBlank();
}

// Opening the order's pay address, as the person paying by phone would, turns the open dialog
// to its success view; "完成" closes it and the page shows the membership.
TEST_F(MembershipJourney, PayingThePrintedAddressShowsTheSuccessAndThePageTheMembership)
{
    clickText(QStringLiteral("申请认证"));
    waitForText(QStringLiteral("月度公民"));
    clickText(QStringLiteral("月度公民"));
    waitForText(QStringLiteral("微信支付"));
    clickText(QStringLiteral("微信支付"));
    waitForText(QStringLiteral("《星澜公民服务协议》"));
    waitFor(QStringLiteral("the order made"), [this](const AccessibleTree &) {
        return service().get(QStringLiteral("/__fake/requests")).contains("/order/v1/create");
    });
    EXPECT_EQ(service().get(QStringLiteral("/__fake/membership/pay?order=VIP1")), QByteArray("paid"));
    waitForText(QStringLiteral("支付成功"));
    waitForText(QStringLiteral("你已开通"));
    expectNotBlank();
    clickText(QStringLiteral("完成"));
    waitForText(QStringLiteral("延续认证"));
    waitForText(QStringLiteral("会员有效期至："));
    expectNotBlank();
}

// "上一步" goes back a step; Escape or a tap outside closes the dialog.
TEST_F(MembershipJourney, BackGoesAStepAndEscapeClosesTheDialog)
{
    clickText(QStringLiteral("申请认证"));
    waitForText(QStringLiteral("年度公民"));
    clickText(QStringLiteral("年度公民"));
    waitForText(QStringLiteral("支付宝"));
    clickText(QStringLiteral("上一步"));
    waitForText(QStringLiteral("季度公民"));
    person().press(escape);
    waitForTextGone(QStringLiteral("季度公民"));
    expectNotBlank();
}

} // namespace
} // namespace journeys
