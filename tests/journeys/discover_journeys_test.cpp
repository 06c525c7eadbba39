// The discovery page as a signed-in person: featured areas, the search, entering a public area
// and the cells' menus.
#include "journey.h"

namespace journeys {
namespace {

using client_session::keys::backspace;

// Seeded by the test service: a public area of someone else's, one 10001 joined but does not
// own, and their heat.
const QString kStranger = QStringLiteral("像素农场");
const QString kMember = QStringLiteral("读书会");
const QString kHeat = QStringLiteral("12,345 热度");

class DiscoverJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // Past every guide, so no guide layer or prompt card sits over the page.
        service().post(QStringLiteral("/__fake/guide"),
                       R"({"uid":"10001","content":"{\"discoverStep\":4,\"detailStep\":3,\"voiceChannelStep\":3,\"invitationRewardsStep\":2}"})");
        startClient();
        submitPassword(QStringLiteral("Test1234"));
        waitForMainWindow();
        // Past the guide on a machine new to this version: the change log comes first.
        closeChangelog();
        click(QStringLiteral("navIcon-发现域"));
        waitFor(QStringLiteral("the grid with its heat"), [](const AccessibleTree &t) {
            return t.contains(kHeat) && t.contains(QStringLiteral("推荐游戏域"));
        });
    }

    /// The grid cell of the area `name`: a card named by the texts it paints.
    static const AccessibleNode *cellIn(const AccessibleTree &t, const QString &name)
    {
        return t.firstWhere([&](const AccessibleNode &n) {
            return n.name.startsWith(name) && n.name.contains(QStringLiteral("热度")) && n.extents.height() >= 200;
        });
    }
    AccessibleNode cellOf(const QString &name)
    {
        const AccessibleTree shown = waitFor(QStringLiteral("the cell of %1").arg(name),
                                             [&](const AccessibleTree &t) { return cellIn(t, name) != nullptr; });
        return *cellIn(shown, name);
    }
};

// Searching by an area's code shows it under "搜索结果"; emptying the field brings the list back.
TEST_F(DiscoverJourney, SearchesByCodeAndReturnsToTheList)
{
    expectNotBlank();
    click(waitForFields(1).at(0));
    person().type(QStringLiteral("D20105"));
    waitFor(QStringLiteral("the search result"), [](const AccessibleTree &t) {
        return t.contains(QStringLiteral("搜索结果")) && t.contains(QStringLiteral("测试服玩家"));
    });
    expectNotBlank();
    for (int i = 0; i < 6; ++i) {
        person().press(backspace);
    }
    waitFor(QStringLiteral("the list again"), [](const AccessibleTree &t) {
        return t.contains(QStringLiteral("推荐游戏域")) && t.contains(kHeat);
    });
}

// A click on an area the person has not joined enters it after joining: its channel list shows.
TEST_F(DiscoverJourney, EntersAPublicAreaAfterJoiningIt)
{
    click(cellOf(kStranger));
    waitForNode(QStringLiteral("大厅"));
    expectNotBlank();
}

// A joined area's menu copies its code, and leaving it turns its menu into a stranger's.
TEST_F(DiscoverJourney, MenuCopiesTheCodeAndLeavesTheArea)
{
    const auto copyCode = [&] {
        rightClick(cellOf(kMember));
        click(QStringLiteral("复制域ID"));
    };
    copyCode();
    // A first start chooses the voice devices about 2 s and 4 s after the main window, each with
    // a toast that takes the place of any other: when one shows instead, copy again once it went.
    bool displaced = false;
    waitFor(QStringLiteral("the copy's notice"), [&](const AccessibleTree &t) {
        if (t.first(QStringLiteral("复制成功")) != nullptr) {
            return true;
        }
        if (t.contains(QStringLiteral("设备已变更为"))) {
            displaced = true;
        } else if (displaced) {
            displaced = false;
            copyCode();
        }
        return false;
    });
    rightClick(cellOf(kMember));
    waitForNode(QStringLiteral("邀请其他人"));
    click(QStringLiteral("退出域"));
    // The confirmation's own button.
    const AccessibleTree asked = waitFor(QStringLiteral("the confirmation"), [](const AccessibleTree &t) {
        return t.contains(QStringLiteral("确定要退出"));
    });
    click(*asked.named(QStringLiteral("退出域")).constLast());
    waitForGone(QStringLiteral("确定要退出"));
    waitFor(QStringLiteral("the joined list without the area"), [&](const AccessibleTree &) {
        rightClick(cellOf(kMember));
        const AccessibleTree menu = tree();
        const bool stranger = menu.contains(QStringLiteral("加入域"));
        person().press(client_session::keys::escape);
        return stranger;
    });
    expectNotBlank();
}

} // namespace
} // namespace journeys
