// The account page as the signed-in person reaches it: the profile rows, renaming, the
// introduction dialog and a typed current activity.
#include "journey.h"

namespace journeys {
namespace {

using client_session::keys::a;
using client_session::keys::enter;
using client_session::keys::escape;
using client_session::keys::leftCtrl;

class AccountJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (!HasFatalFailure()) {
            startClient();
            signIn();
            click(QStringLiteral("invitationRewardsIcon"));
            waitForNode(QStringLiteral("账号设置"));
            click(QStringLiteral("账号设置"));
            waitForNode(QStringLiteral("修改名称"));
            expectNotBlank();
        }
    }
};

// "修改名称", a new name and "保存" close the dialog and the page shows the name; Escape
// closes the introduction dialog without a change.
TEST_F(AccountJourney, ARenameShowsOnThePageAndEscapeClosesTheIntroduction)
{
    waitForNode(QStringLiteral("100001"));
    click(QStringLiteral("修改名称"));
    waitForNode(QStringLiteral("更改用户名"));
    click(fieldHolding(QStringLiteral("测试用户")));
    person().chord({leftCtrl, a});
    person().type(QStringLiteral("journey"));
    fieldHolding(QStringLiteral("journey"));
    click(QStringLiteral("保存"));
    waitForGone(QStringLiteral("更改用户名"));
    waitFor(QStringLiteral("the new name on the page"), [](const AccessibleTree &t) {
        return t.contains(QStringLiteral("journey")) && !t.contains(QStringLiteral("测试用户"));
    });

    click(QStringLiteral("编辑介绍"));
    waitForNode(QStringLiteral("200字以内，支持文字和表情"));
    person().press(escape);
    waitForGone(QStringLiteral("200字以内，支持文字和表情"));
    expectNotBlank();
}

// A custom game typed into the selector and confirmed with Enter shows as being played.
TEST_F(AccountJourney, ATypedCustomGameShowsAsPlayed)
{
    waitForNode(QStringLiteral("未检测到任何游戏"));
    click(QStringLiteral("选择游戏"));
    person().type(QStringLiteral("Journey Quest"));
    person().press(enter);
    waitFor(QStringLiteral("the game being played"), [](const AccessibleTree &t) {
        return t.contains(QStringLiteral("正在游戏中")) && t.contains(QStringLiteral("Journey Quest"));
    });
    expectNotBlank();
}

} // namespace
} // namespace journeys
