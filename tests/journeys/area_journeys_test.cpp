// Inside an area as a signed-in person: its channels, the long channel's history, menus and
// the composer.
#include "journey.h"

#include <QSet>

namespace journeys {
namespace {

using client_session::keys::b;
using client_session::keys::enter;
using client_session::keys::escape;
using client_session::keys::leftCtrl;

const QString kHall = QStringLiteral("大厅");
const QString kChat = QStringLiteral("闲聊");
const QString kHome = QStringLiteral("首页");
// The seeded channels' newest messages, and the long channel's first.
const QString kHallNewest = QStringLiteral("我觉得这个方案可以");
const QString kHallFirst = QStringLiteral("大家好，这是一条比较长的消息");
const QString kChatNewest = QStringLiteral("火锅！");
const QString kHomeNewest = QStringLiteral("来啦来啦");

class AreaJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (!HasFatalFailure()) {
            startClient();
            signIn();
        }
    }

    /// The channel row (in the channel list) of `channel`.
    static const AccessibleNode *rowOf(const AccessibleTree &t, const QString &channel)
    {
        for (const AccessibleNode *label : t.named(channel)) {
            if (const AccessibleNode *row = t.firstWhere([&](const AccessibleNode &n) {
                    return n.name == QStringLiteral("ChannelItemWrapper") && n.extents.contains(label->centre());
                })) {
                return row;
            }
        }
        return nullptr;
    }

    /// The unread count a channel's row shows ("" for none).
    static QString badgeOf(const AccessibleTree &t, const QString &channel)
    {
        const AccessibleNode *row = rowOf(t, channel);
        if (row == nullptr) {
            return {};
        }
        const AccessibleNode *badge = t.firstWhere([&](const AccessibleNode &n) {
            bool number = false;
            n.name.toInt(&number);
            return number && row->extents.contains(n.centre());
        });
        return badge == nullptr ? QString() : badge->name;
    }

    /// Opens `channel` from the channel list and waits for its newest message.
    void openChannel(const QString &channel, const QString &newest)
    {
        const AccessibleTree shown = waitFor(QStringLiteral("the row of %1").arg(channel),
                                             [&](const AccessibleTree &t) { return rowOf(t, channel) != nullptr; });
        click(*rowOf(shown, channel));
        waitFor(QStringLiteral("%1 open at \"%2\"").arg(channel, newest), [&](const AccessibleTree &t) {
            // The page's header names the channel too.
            return t.named(channel).size() >= 2 && t.contains(newest);
        });
    }

    /// Clicks `entry` of the open `menu` and waits for a name that neither the page `before` the
    /// menu nor the menu showed: the entry's result or its notice.
    void chooseAndSeeItsResult(const AccessibleTree &before, const AccessibleTree &menu, const QString &entry)
    {
        QSet<QString> known;
        for (const AccessibleTree *seen : {&before, &menu}) {
            for (const AccessibleNode &node : seen->nodes) {
                known.insert(node.name);
            }
        }
        // The menu is the newest window: its entry comes after any same-named text of the page.
        click(*menu.named(entry).constLast());
        waitFor(QStringLiteral("what \"%1\" does").arg(entry), [&](const AccessibleTree &t) {
            return t.firstWhere([&](const AccessibleNode &n) { return !n.name.isEmpty() && !known.contains(n.name); }) !=
                   nullptr;
        });
    }

    /// Where the composer's text goes: left of its buttons.
    QPoint composerPoint()
    {
        const AccessibleNode send = waitForNode(QStringLiteral("SendButton"));
        return send.centre() - QPoint(250, 0);
    }
};

// Each text channel opens at its newest message, and the page is never blank.
TEST_F(AreaJourney, ChannelsOpenAtTheirNewestMessage)
{
    expectNotBlank();
    openChannel(kHall, kHallNewest);
    expectNotBlank();
    openChannel(kChat, kChatNewest);
    // The hall's rows wait in the list for reuse, shown but out of sight: none is in the tree.
    waitForGone(kHallNewest);
    expectNotBlank();
    openChannel(kHome, kHomeNewest);
    expectNotBlank();
}

// Reading a channel to its newest message clears its unread count for good.
TEST_F(AreaJourney, ReadChannelLosesItsUnreadCount)
{
    waitFor(QStringLiteral("an unread count on 大厅"), [](const AccessibleTree &t) { return !badgeOf(t, kHall).isEmpty(); });
    openChannel(kHall, kHallNewest);
    waitFor(QStringLiteral("大厅's unread count to clear"),
            [](const AccessibleTree &t) { return rowOf(t, kHall) != nullptr && badgeOf(t, kHall).isEmpty(); });
    // Other channels opened after it do not bring the count back.
    openChannel(kChat, kChatNewest);
    openChannel(kHome, kHomeNewest);
    const AccessibleTree shown = tree();
    EXPECT_EQ(badgeOf(shown, kHall), QString()) << shown.dump().toStdString();
}

// The long channel scrolls back to its very first message and down again to its newest.
TEST_F(AreaJourney, LongChannelScrollsToItsFirstMessageAndBack)
{
    openChannel(kHall, kHallNewest);
    const QPoint timeline = waitForNode(kHallNewest).centre();
    waitFor(QStringLiteral("the first message of 大厅"), [&](const AccessibleTree &t) {
        if (t.contains(kHallFirst)) {
            return true;
        }
        person().scroll(timeline, -15);
        return false;
    }, 150s);
    expectNotBlank();
    waitFor(QStringLiteral("the newest message of 大厅 again"), [&](const AccessibleTree &t) {
        if (t.contains(kHallNewest)) {
            return true;
        }
        person().scroll(timeline, 15);
        return false;
    }, 150s);
    expectNotBlank();
}

// Text typed with a style key and a mention is sent and shows in the channel.
TEST_F(AreaJourney, SendsStyledTextWithAMention)
{
    openChannel(kChat, kChatNewest);
    const QPoint composer = composerPoint();
    person().click(composer);
    // Typed as a person does: each step once the field shows the last.
    const auto fieldShows = [&](const QString &text) {
        waitFor(QStringLiteral("the composer to show \"%1\"").arg(text), [&](const AccessibleTree &t) {
            return t.firstWhere([&](const AccessibleNode &n) {
                       return n.extents.contains(composer) && n.name.contains(text);
                   }) != nullptr;
        });
    };
    person().type(QStringLiteral("journey plain "));
    fieldShows(QStringLiteral("journey plain"));
    person().chord({leftCtrl, b});
    fieldShows(QStringLiteral("journey plain ****"));
    person().type(QStringLiteral("bold"));
    fieldShows(QStringLiteral("**bold**"));
    const qsizetype membersBefore = tree().named(QStringLiteral("好友甲")).size();
    person().press(client_session::keys::end);
    person().type(QStringLiteral(" @"));
    fieldShows(QStringLiteral("**bold** @"));
    const AccessibleTree listed = waitFor(QStringLiteral("the mention list"), [&](const AccessibleTree &t) {
        return t.named(QStringLiteral("好友甲")).size() > membersBefore;
    });
    // The list is the newest of the places naming the member.
    click(*listed.named(QStringLiteral("好友甲")).constLast());
    fieldShows(QStringLiteral("好友甲"));
    person().press(enter);
    waitFor(QStringLiteral("the sent message"), [](const AccessibleTree &t) {
        return t.firstWhere([](const AccessibleNode &n) {
                   return n.name.contains(QStringLiteral("journey plain")) && n.name.contains(QStringLiteral("bold")) &&
                          n.name.contains(QStringLiteral("@好友甲"));
               }) != nullptr;
    });
    expectNotBlank();
}

// The mention list stays open under the pointer and the arrow keys; Escape closes it and leaves
// the text as typed.
TEST_F(AreaJourney, TheMentionListKeepsUnderThePointerAndEscapeClosesIt)
{
    openChannel(kChat, kChatNewest);
    const QPoint composer = composerPoint();
    person().click(composer);
    const qsizetype membersBefore = tree().named(QStringLiteral("好友甲")).size();
    person().type(QStringLiteral("hey @"));
    const AccessibleTree listed = waitFor(QStringLiteral("the mention list"), [&](const AccessibleTree &t) {
        return t.named(QStringLiteral("好友甲")).size() > membersBefore;
    });
    person().moveTo(listed.named(QStringLiteral("好友甲")).constLast()->centre());
    person().press(client_session::keys::down);
    person().press(client_session::keys::down);
    EXPECT_GT(tree().named(QStringLiteral("好友甲")).size(), membersBefore) << "the pointer and the keys keep the list";
    person().press(escape);
    waitFor(QStringLiteral("the mention list to close"), [&](const AccessibleTree &t) {
        return t.named(QStringLiteral("好友甲")).size() == membersBefore;
    });
    EXPECT_NE(tree().firstWhere([&](const AccessibleNode &n) {
                  return n.extents.contains(composer) && n.name.contains(QStringLiteral("hey @"));
              }),
              nullptr)
        << "Escape closes the list, not the text";
    expectNotBlank();
}

// A menu entry acts: "复制频道" opens its dialog, which Escape closes.
TEST_F(AreaJourney, ChannelMenuCopyOpensItsDialog)
{
    rightClick(waitForNode(kChat));
    click(QStringLiteral("复制频道"));
    waitForNode(QStringLiteral("频道名称"));
    waitForGone(QStringLiteral("编辑频道"));
    person().press(escape);
    waitForGone(QStringLiteral("频道名称"));
}

// Every entry of a channel's menu does something a person sees: a dialog, a page, a changed
// row or a notice (at least "暂未开放").
class ChannelMenuEntryJourney : public AreaJourney, public ::testing::WithParamInterface<const char *> {};

TEST_P(ChannelMenuEntryJourney, ShowsItsResult)
{
    const QString entry = QString::fromUtf8(GetParam());
    const AccessibleTree before = tree();
    rightClick(waitForNode(kChat));
    const AccessibleTree menu = waitFor(QStringLiteral("the channel menu"), [&](const AccessibleTree &t) {
        return t.first(entry) != nullptr && t.first(QStringLiteral("删除频道")) != nullptr;
    });
    chooseAndSeeItsResult(before, menu, entry);
    expectNotBlank();
}

std::string entryName(const ::testing::TestParamInfo<const char *> &info)
{
    static const std::vector<std::string> names = {"Invite", "Edit", "Create", "Copy", "Delete"};
    return names.at(info.index);
}

INSTANTIATE_TEST_SUITE_P(Entries, ChannelMenuEntryJourney,
                         ::testing::Values("邀请其他人", "编辑频道", "创建频道", "复制频道", "删除频道"),
                         entryName);

// A channel's "开启免打扰" mutes it: its menu then offers "关闭免打扰".
TEST_F(AreaJourney, MutingAChannelOffersToUnmuteIt)
{
    for (const char *entry : {"开启免打扰", "关闭免打扰"}) {
        const QString name = QString::fromUtf8(entry);
        rightClick(waitForNode(kChat));
        const AccessibleTree menu = waitFor(QStringLiteral("the channel menu with %1").arg(name), [&](const AccessibleTree &t) {
            return t.first(name) != nullptr && t.first(QStringLiteral("删除频道")) != nullptr;
        });
        click(*menu.named(name).constLast());
        waitForGone(QStringLiteral("删除频道"), 15s);
    }
    // Back where it started: the menu offers muting again.
    rightClick(waitForNode(kChat));
    waitForNode(QStringLiteral("开启免打扰"));
    person().press(escape);
    waitForGone(QStringLiteral("开启免打扰"), 15s);
    expectNotBlank();
}

// Escape closes an open menu.
TEST_F(AreaJourney, ChannelMenuClosesWithEscape)
{
    rightClick(waitForNode(kChat));
    waitForNode(QStringLiteral("编辑频道"));
    person().press(escape);
    waitForGone(QStringLiteral("编辑频道"), 15s);
}

// The emoji panel opens from the composer and Escape closes it again.
TEST_F(AreaJourney, EmojiPanelClosesWithEscape)
{
    openChannel(kChat, kChatNewest);
    const AccessibleTree before = tree();
    QSet<QString> known;
    for (const AccessibleNode &node : before.nodes) {
        known.insert(node.name);
    }
    const auto added = [&](const AccessibleTree &t) {
        QStringList names;
        for (const AccessibleNode &node : t.nodes) {
            if (!node.name.isEmpty() && !known.contains(node.name)) {
                names.append(node.name);
            }
        }
        return names;
    };
    click(QStringLiteral("SendEmojiButton"), QStringLiteral("push button"));
    waitFor(QStringLiteral("the emoji panel"), [&](const AccessibleTree &t) { return added(t).size() >= 3; });
    person().press(escape);
    waitFor(QStringLiteral("the emoji panel to close"), [&](const AccessibleTree &t) { return added(t).isEmpty(); },
            15s);
}

// A reaction picked from a message's hover toolbar shows as a chip under the message, and
// clicking the chip takes it back.
TEST_F(AreaJourney, ReactsToAMessageAndTakesItBack)
{
    openChannel(kChat, kChatNewest);
    const AccessibleNode message = waitForNode(kChatNewest);
    person().moveTo(message.centre());
    click(QStringLiteral("回应表情"), QStringLiteral("push button"));
    // The emoji panel's cells are named after their emojis.
    click(QStringLiteral("斜眼笑"), QStringLiteral("push button"));
    const QString chip = QStringLiteral("😆 1");
    const AccessibleNode shown = waitForNode(chip, QStringLiteral("push button"));
    EXPECT_GT(shown.extents.top(), message.extents.top()) << "the chip sits under its message";
    // The picker may still be open over the timeline: Escape closes it first.
    person().press(escape);
    waitForGone(QStringLiteral("斜眼笑"), 15s);
    click(waitForNode(chip, QStringLiteral("push button")));
    waitForGone(chip);
    expectNotBlank();
}

// The area's own menus, from the "…" beside its name and from its icon in the area strip: their
// entries show their result or say they are not available yet, and Escape closes the menu. (The
// strip's do-not-disturb shows only on the icon's badge and in the menu's next label.)
struct AreaMenuEntry {
    const char *menu;  ///< "more" or "strip"
    const char *entry;
    const char *name;  ///< the case's name
};

class AreaMenus : public AreaJourney {
protected:
    /// Opens the menu and waits for its last entry.
    AccessibleTree openMenu(const QString &menu, const QString &last)
    {
        if (menu == QLatin1String("more")) {
            click(QStringLiteral("areaMoreIcon"), QStringLiteral("push button"));
        } else {
            // The strip's icon (named after its area) rather than the page's heading.
            const AccessibleTree shown = waitFor(QStringLiteral("the area's icon in the strip"), [](const AccessibleTree &t) {
                return t.firstWhere([](const AccessibleNode &n) { return n.name == kArea && n.extents.width() <= 46; });
            });
            rightClick(*shown.firstWhere([](const AccessibleNode &n) { return n.name == kArea && n.extents.width() <= 46; }));
        }
        return waitFor(QStringLiteral("the %1 menu").arg(menu), [&](const AccessibleTree &t) { return t.first(last) != nullptr; });
    }

    static inline const QString kArea = QStringLiteral("测试区域");
};

class AreaMenuEntryJourney : public AreaMenus, public ::testing::WithParamInterface<AreaMenuEntry> {};
class AreaMenuJourney : public AreaMenus, public ::testing::WithParamInterface<const char *> {};

TEST_P(AreaMenuEntryJourney, ShowsItsResult)
{
    const QString menuName = QString::fromUtf8(GetParam().menu);
    const QString entry = QString::fromUtf8(GetParam().entry);
    const AccessibleTree before = tree();
    const AccessibleTree menu = openMenu(menuName, entry);
    chooseAndSeeItsResult(before, menu, entry);
    expectNotBlank();
}

std::string areaMenuEntryName(const ::testing::TestParamInfo<AreaMenuEntry> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Entries, AreaMenuEntryJourney,
                         ::testing::Values(AreaMenuEntry{"more", "邀请其他人", "MoreInvite"},
                                           AreaMenuEntry{"more", "域设置", "MoreSettings"},
                                           AreaMenuEntry{"more", "创建频道", "MoreCreateChannel"},
                                           AreaMenuEntry{"more", "创建分类", "MoreCreateCategory"},
                                           AreaMenuEntry{"strip", "邀请其他人", "StripInvite"}),
                         areaMenuEntryName);

// Muting the area from its menu turns the entry into "关闭免打扰" the next time the menu opens.
TEST_F(AreaMenus, MutingTheAreaOffersToUnmuteIt)
{
    const AccessibleTree menu = openMenu(QStringLiteral("more"), QStringLiteral("开启免打扰"));
    click(*menu.named(QStringLiteral("开启免打扰")).constLast());
    waitForGone(QStringLiteral("开启免打扰"), 15s);
    openMenu(QStringLiteral("more"), QStringLiteral("关闭免打扰"));
    person().press(escape);
    waitForGone(QStringLiteral("关闭免打扰"), 15s);
}

TEST_P(AreaMenuJourney, ClosesWithEscape)
{
    const QString menu = QString::fromUtf8(GetParam());
    openMenu(menu, QStringLiteral("开启免打扰"));
    person().press(escape);
    waitForGone(QStringLiteral("开启免打扰"), 15s);
}

INSTANTIATE_TEST_SUITE_P(Menus, AreaMenuJourney, ::testing::Values("more", "strip"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

// A picture opens in the viewer; Escape closes it, and so does the viewer's close button.
TEST_F(AreaJourney, PictureOpensInTheViewer)
{
    openChannel(kHall, kHallNewest);
    const QPoint timeline = waitForNode(kHallNewest).centre();
    const QString picture = QStringLiteral("[图片]");
    // Rows just out of view stay in the tree: a picture counts once it lies wholly between the
    // page's heading (and the pinned bar under it) and the composer.
    const auto inView = [&](const AccessibleTree &t) -> std::optional<QPoint> {
        const AccessibleNode *heading = nullptr;
        for (const AccessibleNode *named : t.named(kHall)) {
            heading = heading == nullptr || named->extents.left() > heading->extents.left() ? named : heading;
        }
        const AccessibleNode *send = t.first(QStringLiteral("SendButton"));
        if (heading == nullptr || send == nullptr) {
            return std::nullopt;
        }
        const AccessibleNode *shown = t.firstWhere([&](const AccessibleNode &n) {
            return n.name == picture && n.extents.top() > heading->extents.bottom() + 60 &&
                   n.extents.bottom() < send->extents.top() - 40;
        });
        return shown == nullptr ? std::nullopt : std::optional<QPoint>(shown->centre());
    };
    const auto pictureInView = [&] {
        std::optional<QPoint> at;
        waitFor(QStringLiteral("a picture in view in 大厅"), [&](const AccessibleTree &t) {
            at = inView(t);
            if (!at) {
                person().scroll(timeline, -2);
            }
            return at.has_value();
        }, 120s);
        return at.value_or(QPoint());
    };
    person().click(pictureInView());
    waitForNode(QStringLiteral("viewerSave"), QStringLiteral("push button"));
    expectNotBlank();
    person().press(escape);
    waitForGone(QStringLiteral("viewerSave"), 15s);

    person().click(pictureInView());
    click(QStringLiteral("viewerClose"), QStringLiteral("push button"));
    waitForGone(QStringLiteral("viewerSave"), 15s);
}

// A double click on a voice channel joins it: the person shows among its members.
TEST_F(AreaJourney, JoinsAVoiceChannel)
{
    const QString self = QStringLiteral("测试用户");
    const qsizetype before = tree().named(self).size();
    person().doubleClick(waitForNode(QStringLiteral("语音一")).centre());
    waitFor(QStringLiteral("the person among 语音一's members"),
            [&](const AccessibleTree &t) { return t.named(self).size() > before; });
    expectNotBlank();
}

// A protected voice channel asks for its password first.
TEST_F(AreaJourney, JoinsAProtectedVoiceChannelWithItsPassword)
{
    const QString self = QStringLiteral("测试用户");
    const qsizetype before = tree().named(self).size();
    person().doubleClick(waitForNode(QStringLiteral("加密语音")).centre());
    waitForNode(QStringLiteral("输入频道密码"));
    click(waitForFields(1).constLast());
    person().type(QStringLiteral("2468"));
    click(QStringLiteral("确认"), QStringLiteral("push button"));
    waitForGone(QStringLiteral("输入频道密码"));
    waitFor(QStringLiteral("the person among 加密语音's members"),
            [&](const AccessibleTree &t) { return t.named(self).size() > before; });
    expectNotBlank();
}

// Closing the main window on a desktop without a tray ends the client cleanly.
TEST_F(AreaJourney, ClosingTheWindowEndsTheClient)
{
    expectClientToEnd();
    click(QStringLiteral("close"), QStringLiteral("push button"));
    const std::optional<int> exit = waitForExit(20s);
    ASSERT_TRUE(exit.has_value()) << "the client is still running after its window was closed";
    EXPECT_EQ(*exit, 0);
}

// "邀请其他人" in the area's "more" menu opens the invitation dialog of the whole area: the
// direct chats, the friends on their tab, the link that copies, and Escape closes it.
TEST_F(AreaMenus, InviteOthersOpensTheInvitationDialog)
{
    const AccessibleTree menu = openMenu(QStringLiteral("more"), QStringLiteral("邀请其他人"));
    click(*menu.named(QStringLiteral("邀请其他人")).constLast());
    waitForNode(QStringLiteral("邀请用户进入"));
    waitForNode(QStringLiteral("主页/测试区域"));
    expectNotBlank();
    // The dialog is the newest window: its tab comes after the chat button of the window.
    const AccessibleTree open = waitFor(QStringLiteral("the friends tab"), [](const AccessibleTree &t) {
        return t.named(QStringLiteral("好友")).size() >= 1;
    });
    click(*open.named(QStringLiteral("好友")).constLast());
    waitForNode(QStringLiteral("好友甲"));
    click(QStringLiteral("复制邀请"), QStringLiteral("push button"));
    waitForNode(QStringLiteral("已复制"));
    person().press(escape);
    waitForGone(QStringLiteral("邀请用户进入"), 15s);
    expectNotBlank();
}

} // namespace
} // namespace journeys
