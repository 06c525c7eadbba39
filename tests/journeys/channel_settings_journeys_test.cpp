// The channel settings from a channel's menu: the owner's base information and private page,
// and an admin without "MANAGE_CHANNEL" who is not offered them.
#include "journey.h"

namespace journeys {
namespace {

const QString kSettingsChat = QStringLiteral("闲聊");

class ChannelSettingsJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (!HasFatalFailure()) {
            startClient();
            signIn(phone());
            openArea();
        }
    }
    [[nodiscard]] virtual QString phone() const { return QStringLiteral("13800000001"); }
};

/// 路人乙, an admin of the area without "MANAGE_CHANNEL".
class AdminChannelSettingsJourney : public ChannelSettingsJourney {
protected:
    [[nodiscard]] QString phone() const override { return QStringLiteral("13800000003"); }
};

// The owner opens 闲聊's settings, enters and leaves edit mode, looks at the private page and
// goes back to the channels; opened again, Escape goes back as "返回" does.
TEST_F(ChannelSettingsJourney, OpensEditsAndLeavesTheSettings)
{
    rightClick(waitForNode(kSettingsChat));
    click(waitForNode(QStringLiteral("编辑频道")));
    waitForNode(QStringLiteral("发言间隔"));
    expectNotBlank();
    click(waitForNode(QStringLiteral("编辑信息")));
    waitForNode(QStringLiteral("保存更改"));
    click(QStringLiteral("取消"));
    waitForNode(QStringLiteral("编辑信息"));
    click(QStringLiteral("私密频道"));
    waitForNode(QStringLiteral("访问权限"));
    expectNotBlank();
    click(QStringLiteral("返回"));
    waitForNode(QStringLiteral("大厅"));
    waitForGone(QStringLiteral("访问权限"));
    expectNotBlank();

    rightClick(waitForNode(kSettingsChat));
    click(waitForNode(QStringLiteral("编辑频道")));
    waitForNode(QStringLiteral("发言间隔"));
    person().press(client_session::keys::escape);
    waitForGone(QStringLiteral("发言间隔"));
    waitForNode(QStringLiteral("大厅"));
    expectNotBlank();
}

// An admin without the channel privilege finds no "编辑频道" in the channel's menu.
TEST_F(AdminChannelSettingsJourney, FindsNoEditEntry)
{
    rightClick(waitForNode(kSettingsChat));
    waitForNode(QStringLiteral("开启免打扰"));
    EXPECT_EQ(tree().first(QStringLiteral("编辑频道")), nullptr);
    person().press(client_session::keys::escape);
    waitForGone(QStringLiteral("开启免打扰"));
}

} // namespace
} // namespace journeys
