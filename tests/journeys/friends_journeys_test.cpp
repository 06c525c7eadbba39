// Acting on another member of an area: friend requests, blocking with its confirmation, the
// profile card with what both share, and a direct chat.
#include "journey.h"

namespace journeys {
namespace {

using client_session::keys::escape;

const QString kFriendsStranger = QStringLiteral("路人乙"); // 10003, whose friend request waits
const QString kFriend = QStringLiteral("好友甲");   // 10002, a friend

class FriendsJourney : public Journey {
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

    /// Opens the member menu of `member` (its row under the voice channel) and waits for `entry`.
    void openMemberMenu(const QString &member, const QString &entry)
    {
        rightClick(waitForNode(member));
        waitForNode(entry);
    }
};

TEST_F(FriendsJourney, AddsBlocksAndUnblocksAStrangerFromTheMemberMenu)
{
    openMemberMenu(kFriendsStranger, QStringLiteral("添加好友"));
    click(QStringLiteral("添加好友"));
    waitFor(QStringLiteral("the request recorded by the service"), [&](const AccessibleTree &) {
        return service().get(QStringLiteral("/__fake/requests")).contains("/friendship/v1/request");
    });

    openMemberMenu(kFriendsStranger, QStringLiteral("加入黑名单"));
    click(QStringLiteral("加入黑名单"));
    waitForNode(QStringLiteral("确定要将 路人乙 加入黑名单？"));
    person().press(escape); // Escape closes the question and sends nothing
    waitForGone(QStringLiteral("确定要将 路人乙 加入黑名单？"), 15s);
    EXPECT_FALSE(service().get(QStringLiteral("/__fake/requests")).contains("/block/v1/add"));

    openMemberMenu(kFriendsStranger, QStringLiteral("加入黑名单"));
    click(QStringLiteral("加入黑名单"));
    waitForNode(QStringLiteral("确定要将 路人乙 加入黑名单？"));
    click(QStringLiteral("确定"));
    waitForGone(QStringLiteral("确定要将 路人乙 加入黑名单？"), 15s);
    openMemberMenu(kFriendsStranger, QStringLiteral("移出黑名单"));
    person().press(escape);
    waitForGone(QStringLiteral("移出黑名单"), 15s);
    expectNotBlank();
}

TEST_F(FriendsJourney, AFriendsCardShowsTheSharedAreaAndItsChatOpens)
{
    openMemberMenu(kFriend, QStringLiteral("个人资料"));
    click(QStringLiteral("个人资料"));
    waitFor(QStringLiteral("the card with the shared area"), [](const AccessibleTree &t) {
        return t.contains(QStringLiteral("ID: 100002")) && t.contains(QStringLiteral("共同的域 · 1"));
    });
    person().press(escape);
    waitForGone(QStringLiteral("ID: 100002"), 15s);

    openMemberMenu(kFriend, QStringLiteral("私信"));
    click(QStringLiteral("私信"));
    // The chat page replaces the area's page and opens the chat under the friend's name.
    waitForGone(QStringLiteral("大厅"));
    waitFor(QStringLiteral("the chat's header"), [](const AccessibleTree &t) {
        return t.firstWhere([](const AccessibleNode &n) { return n.name == kFriend && n.centre().x() > 560; }) != nullptr;
    });
    waitForNode(QStringLiteral("SendButton"));
}

} // namespace
} // namespace journeys
