// The chat page: the seeded direct chats with their badges, opening one and sending a text,
// and a chat row's menu.
#include "journey.h"

#include <QFile>
#include <QImage>

namespace journeys {
namespace {

using client_session::keys::a;
using client_session::keys::enter;
using client_session::keys::escape;
using client_session::keys::leftCtrl;

const QString kChatFriend = QStringLiteral("好友甲"); // 10002, a friend with a seeded chat
const QString kWelcome = QStringLiteral("当前没有私信，快去找他们来玩！");
// Where the open chat begins on the journeys' screen: the nav bar and the 240 px chat bar lie left of it.
constexpr int kPanelLeft = 560;

class ChatJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (!HasFatalFailure()) {
            startClient();
            signIn();
            openArea();
            click(QStringLiteral("navIcon-私聊"));
            waitForNode(kWelcome);
        }
    }

    /// The chat row of `name` in the list (the list is the left column).
    AccessibleNode rowOf(const QString &name)
    {
        const AccessibleTree t = waitFor(QStringLiteral("the chat row of %1").arg(name), [&](const AccessibleTree &tree) {
            return tree.firstWhere([&](const AccessibleNode &n) { return n.name == name && n.centre().x() < kPanelLeft; }) != nullptr;
        });
        return *t.firstWhere([&](const AccessibleNode &n) { return n.name == name && n.centre().x() < kPanelLeft; });
    }
};

TEST_F(ChatJourney, OpensASeededChatAndSendsAText)
{
    waitForNode(QStringLiteral("99+")); // the seeded chat with 120 unread
    click(rowOf(kChatFriend));
    waitForGone(kWelcome);
    const AccessibleNode send = waitForNode(QStringLiteral("SendButton"));
    person().click(send.centre() - QPoint(250, 0));
    person().type(QStringLiteral("journey hello"));
    waitFor(QStringLiteral("the composer to show the text"), [](const AccessibleTree &t) {
        return t.contains(QStringLiteral("journey hello"));
    });
    person().press(enter);
    waitFor(QStringLiteral("the sent message in the timeline"), [&](const AccessibleTree &t) {
        return t.firstWhere([&](const AccessibleNode &n) {
                   return n.name.contains(QStringLiteral("journey hello")) && n.centre().y() < send.centre().y() - 40;
               }) != nullptr;
    });
    expectNotBlank();
}

TEST_F(ChatJourney, APictureIsPickedInTheFileDialogAndEscapeClosesWhatItOpened)
{
    click(rowOf(kChatFriend));
    waitForGone(kWelcome);
    const client_session::ClientSandbox box = sandbox();
    const QString picture = box.home + QStringLiteral("/journey-picture.png");
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    ASSERT_TRUE(image.save(picture));
    const auto openDialog = [&] {
        // Resting the pointer on the "+" button opens its popup, which offers the upload.
        const AccessibleNode plus = waitForNode(QStringLiteral("SendBarFileButton"));
        person().moveTo(plus.centre() - QPoint(0, 60));
        person().moveTo(plus.centre());
        click(waitForNode(QStringLiteral("上传文件")));
        return waitFor(QStringLiteral("the file dialog"), [](const AccessibleTree &t) { return t.contains(QStringLiteral("选择文件")); });
    };

    openDialog();
    person().press(escape);
    waitForGone(QStringLiteral("选择文件"));
    // The dialog keeps its view in the runtime folder, not among the user's settings.
    waitFor(QStringLiteral("the dialog's view saved in the runtime folder"),
            [&](const AccessibleTree &) { return QFile::exists(box.runtime + QStringLiteral("/QtProject.conf")); });
    EXPECT_FALSE(QFile::exists(box.home + QStringLiteral("/.config/QtProject.conf")));

    // Picked by typing its path into the name field (the dialog's lowest editable field).
    const AccessibleTree dialog = openDialog();
    const AccessibleNode *frame = dialog.containing(QStringLiteral("选择文件")).constFirst();
    const AccessibleNode *field = nullptr;
    for (const AccessibleNode &n : dialog.nodes) {
        if (n.window == frame->window && n.isEditable() && !n.extents.isEmpty() &&
            (field == nullptr || n.extents.top() > field->extents.top())) {
            field = &n;
        }
    }
    ASSERT_NE(field, nullptr) << "the file dialog has no name field";
    click(*field);
    person().chord({leftCtrl, a});
    ASSERT_TRUE(person().type(picture));
    person().press(enter);
    waitFor(QStringLiteral("the picture's confirmation"), [](const AccessibleTree &t) {
        return t.contains(QStringLiteral("发送图片")) && t.first(QStringLiteral("发送")) != nullptr;
    });
    expectNotBlank();
    person().press(escape);
    waitForGone(QStringLiteral("发送图片"));
}

TEST_F(ChatJourney, ARowsMenuOpensAndEscapeClosesIt)
{
    rightClick(rowOf(kChatFriend));
    waitForNode(QStringLiteral("关闭私信"));
    waitForNode(QStringLiteral("删除好友"));
    person().press(escape);
    waitForGone(QStringLiteral("关闭私信"));
    expectNotBlank();
}

TEST_F(ChatJourney, FriendsTabAcceptsARequestThenBlocksAndUnblocksThatFriend)
{
    const QString stranger = QStringLiteral("路人乙"); // 10003, whose request waits
    click(QStringLiteral("好友"));
    click(QStringLiteral("请求"));
    click(QStringLiteral("同意"));
    waitForGone(QStringLiteral("同意"));
    waitForNode(QStringLiteral("无好友请求"));

    click(QStringLiteral("全部"));
    rightClick(rowOf(stranger));
    click(QStringLiteral("加入黑名单"));
    waitForNode(QStringLiteral("确定要将 路人乙 加入黑名单？"));
    click(QStringLiteral("确定"));
    waitForGone(QStringLiteral("确定要将 路人乙 加入黑名单？"));

    click(QStringLiteral("黑名单"));
    rightClick(rowOf(stranger));
    // The menu's entry, not the row's own unblock icon beside it: the menu is the newest.
    const AccessibleTree menu = waitFor(QStringLiteral("the blocked row's menu"), [](const AccessibleTree &t) {
        return t.named(QStringLiteral("移出黑名单")).size() >= 2;
    });
    click(*menu.named(QStringLiteral("移出黑名单")).constLast());
    const AccessibleTree asked = waitFor(QStringLiteral("the unblock question"), [](const AccessibleTree &t) {
        return t.contains(QStringLiteral("确定要将 路人乙 移出黑名单吗？"));
    });
    click(*asked.named(QStringLiteral("移出黑名单")).constLast());
    waitForNode(QStringLiteral("黑名单为空"));
    expectNotBlank();
}

TEST_F(ChatJourney, AddFriendFindsAUserByIdAndSendsTheRequest)
{
    click(QStringLiteral("好友"));
    click(QStringLiteral("添加好友"));
    waitForNode(QStringLiteral("快来添加好友吧"));
    click(waitForFields(1).constLast());
    person().type(QStringLiteral("10000"));
    person().press(enter);
    waitForNode(QStringLiteral("未找到匹配结果")); // five digits: no lookup
    person().type(QStringLiteral("3"));
    person().press(enter);
    // 路人乙 (ID 100003) is no friend yet: the row's add icon sits on the row's line.
    const AccessibleNode row = rowOf(QStringLiteral("路人乙"));
    const AccessibleTree found = waitFor(QStringLiteral("the found user's add icon"), [&](const AccessibleTree &t) {
        return t.firstWhere([&](const AccessibleNode &n) {
                   return n.name == QStringLiteral("添加好友") && std::abs(n.centre().y() - row.centre().y()) < 20;
               }) != nullptr;
    });
    click(*found.firstWhere([&](const AccessibleNode &n) {
        return n.name == QStringLiteral("添加好友") && std::abs(n.centre().y() - row.centre().y()) < 20;
    }));
    waitFor(QStringLiteral("the request recorded by the service"), [&](const AccessibleTree &) {
        return service().get(QStringLiteral("/__fake/requests")).contains("/friendship/v1/request");
    });
    expectNotBlank();
}

} // namespace
} // namespace journeys
