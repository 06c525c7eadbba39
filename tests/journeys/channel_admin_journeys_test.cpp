// Creating channels and categories as the area's owner: a voice channel from the "more" menu, a
// copy of a channel, a category created, renamed and deleted; a guest sees none of the entries.
#include "journey.h"

namespace journeys {
namespace {

using client_session::keys::end;
using client_session::keys::enter;
using client_session::keys::escape;
using namespace std::chrono_literals;

const QString kAdminChat = QStringLiteral("闲聊");

class ChannelAdminJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (!HasFatalFailure()) {
            startClient();
            signIn(phone());
            waitForNode(kAdminChat);
        }
    }
    [[nodiscard]] virtual QString phone() const { return QStringLiteral("13800000001"); }

    void openMoreMenu(const QString &entry)
    {
        click(QStringLiteral("areaMoreIcon"), QStringLiteral("push button"));
        waitForNode(QStringLiteral("开启免打扰"));
        if (!entry.isEmpty()) {
            // The menu is the newest window: the home page's welcome card also says "创建频道".
            click(newest(entry));
        }
    }
    /// The newest node named `name` (dialogs and menus come after the page).
    AccessibleNode newest(const QString &name)
    {
        const AccessibleTree shown = waitFor(QStringLiteral("\"%1\"").arg(name), [&](const AccessibleTree &t) { return t.first(name) != nullptr; });
        return *shown.named(name).constLast();
    }
};

class GuestChannelAdminJourney : public ChannelAdminJourney {
protected:
    [[nodiscard]] QString phone() const override { return QStringLiteral("13800000002"); }
};

TEST_F(ChannelAdminJourney, CreatesAVoiceChannelFromTheMoreMenu)
{
    openMoreMenu(QStringLiteral("创建频道"));
    waitForNode(QStringLiteral("频道类型"));
    click(newest(QStringLiteral("语音频道")));
    waitForNode(QStringLiteral("频道最大人数"));
    click(waitForNode(QStringLiteral("在此输入频道名称")));
    person().type(QStringLiteral("kaihei"));
    person().press(enter);
    waitForGone(QStringLiteral("频道类型"));
    waitForNode(QStringLiteral("kaihei"));
    expectNotBlank();
}

TEST_F(ChannelAdminJourney, EscapeClosesTheCreateDialog)
{
    openMoreMenu(QStringLiteral("创建频道"));
    waitForNode(QStringLiteral("频道类型"));
    person().press(escape);
    waitForGone(QStringLiteral("频道类型"));
}

TEST_F(ChannelAdminJourney, CopiesAChannelAndOpensTheCopy)
{
    rightClick(waitForNode(kAdminChat));
    click(QStringLiteral("复制频道"));
    click(waitForNode(QStringLiteral("频道名称")));
    person().press(end);
    person().type(QStringLiteral("2"));
    person().press(enter);
    const QString copy = kAdminChat + QStringLiteral("2");
    // The row, and the page's header once the copy is open.
    waitFor(QStringLiteral("the copy open"), [&](const AccessibleTree &t) { return t.named(copy).size() >= 2; });
    expectNotBlank();
}

TEST_F(ChannelAdminJourney, CreatesRenamesAndDeletesACategory)
{
    openMoreMenu(QStringLiteral("创建分类"));
    click(waitForNode(QStringLiteral("分类名称")));
    person().type(QStringLiteral("Games"));
    person().press(enter);
    rightClick(waitForNode(QStringLiteral("Games")));
    click(QStringLiteral("编辑分类"));
    click(waitForNode(QStringLiteral("分类名称")));
    person().press(end);
    person().type(QStringLiteral("2"));
    person().press(enter);
    rightClick(waitForNode(QStringLiteral("Games2")));
    click(QStringLiteral("删除分类"));
    click(newest(QStringLiteral("删除分类")));
    waitForGone(QStringLiteral("Games2"));
    expectNotBlank();
}

TEST_F(GuestChannelAdminJourney, SeesNoCreateCopyOrCategoryEntries)
{
    // Names the page shows anyway (the welcome card's "创建频道") do not count.
    AccessibleTree page = tree();
    const auto added = [&](const AccessibleTree &t, const QString &name) { return t.named(name).size() - page.named(name).size(); };
    openMoreMenu({});
    const AccessibleTree more = tree();
    EXPECT_EQ(added(more, QStringLiteral("创建频道")), 0);
    EXPECT_EQ(added(more, QStringLiteral("创建分类")), 0);
    person().press(escape);
    waitForGone(QStringLiteral("开启免打扰"), 15s);
    page = tree();
    rightClick(waitForNode(kAdminChat));
    waitForNode(QStringLiteral("开启免打扰"));
    const AccessibleTree menu = tree();
    EXPECT_EQ(added(menu, QStringLiteral("复制频道")), 0);
    EXPECT_EQ(added(menu, QStringLiteral("创建频道")), 0);
}

} // namespace
} // namespace journeys
