// The area settings' members and ban pages and the deletion dialog, as the area's owner.
#include "journey.h"

namespace journeys {
namespace {

using client_session::keys::escape;

class AreaAdminJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (!HasFatalFailure()) {
            startClient();
            signIn();
            openArea();
            click(QStringLiteral("areaMoreIcon"), QStringLiteral("push button"));
            waitForNode(QStringLiteral("域设置"));
            click(QStringLiteral("域设置"));
            waitForNode(QStringLiteral("域头像"));
        }
    }
};

// "成员" lists the members with their count; "封禁" shows the empty ban list; "删除域" opens
// the SMS confirmation, which Escape closes.
TEST_F(AreaAdminJourney, MembersBansAndTheDeletionDialog)
{
    click(QStringLiteral("成员"));
    waitFor(QStringLiteral("the member count"),
            [](const AccessibleTree &shown) { return shown.contains(QStringLiteral("总成员列表(")); });
    waitForNode(QStringLiteral("好友甲"));
    expectNotBlank();
    click(QStringLiteral("封禁"));
    waitForNode(QStringLiteral("暂无封禁成员"));
    expectNotBlank();
    click(QStringLiteral("删除域"));
    waitForNode(QStringLiteral("删除后无法恢复"));
    waitForNode(QStringLiteral("获取验证码"));
    person().press(escape);
    waitForGone(QStringLiteral("删除后无法恢复"));
    expectNotBlank();
}

} // namespace
} // namespace journeys
