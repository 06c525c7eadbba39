// The member panel beside an area's chat: its list, the header button and the member menu.
#include "journey.h"

namespace journeys {
namespace {

using client_session::keys::escape;

class MemberPanelJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (!HasFatalFailure()) {
            startClient();
            signIn();
            openArea();
        }
    }

    /// The panel's row of `name`: the rightmost node of that name (the channel list may show it too).
    static const AccessibleNode *panelRow(const AccessibleTree &t, const QString &name)
    {
        const AccessibleNode *found = nullptr;
        for (const AccessibleNode *node : t.named(name)) {
            if (found == nullptr || node->centre().x() > found->centre().x()) {
                found = node;
            }
        }
        return found;
    }
};

// The panel lists the online owner under its role and the offline members; the header button
// hides it and brings it back.
TEST_F(MemberPanelJourney, ListsMembersAndTheHeaderButtonHidesAndShowsIt)
{
    waitFor(QStringLiteral("the member panel's headings"), [](const AccessibleTree &t) {
        return t.contains(QStringLiteral("在线(1)")) && !t.containing(QStringLiteral("离线(")).isEmpty()
            && t.contains(QStringLiteral("区主"));
    });
    expectNotBlank();
    click(QStringLiteral("memberListHide"));
    waitForNode(QStringLiteral("memberListShow"));
    expectNotBlank();
    click(QStringLiteral("memberListShow"));
    waitForNode(QStringLiteral("memberListHide"));
    waitFor(QStringLiteral("the panel back"), [](const AccessibleTree &t) { return t.contains(QStringLiteral("在线(1)")); });
}

// A right click on a member opens the member menu with the role entry for the owner; Escape
// closes it.
TEST_F(MemberPanelJourney, ARightClickOpensTheMemberMenuAndEscapeClosesIt)
{
    const AccessibleTree shown = waitFor(QStringLiteral("好友甲 in the panel"), [](const AccessibleTree &t) {
        return t.contains(QStringLiteral("在线(1)")) && panelRow(t, QStringLiteral("好友甲")) != nullptr;
    });
    rightClick(*panelRow(shown, QStringLiteral("好友甲")));
    waitForNode(QStringLiteral("身份组"));
    person().press(escape);
    waitForGone(QStringLiteral("身份组"));
    expectNotBlank();
}

} // namespace
} // namespace journeys
