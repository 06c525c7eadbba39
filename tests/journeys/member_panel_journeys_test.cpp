// The member panel beside an area's chat: its list and the header button.
#include "journey.h"

namespace journeys {
namespace {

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

} // namespace
} // namespace journeys
