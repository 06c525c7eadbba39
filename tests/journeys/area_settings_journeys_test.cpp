// The area settings as the area's owner: base information, the rename dialog, the roles page
// and the permission editor's unsaved-changes lock.
#include "journey.h"

namespace journeys {
namespace {

using client_session::keys::escape;

class AreaSettingsJourney : public Journey {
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

    /// Opens the settings from the area's "…" menu and waits for `first`, a text of the first page.
    void openSettings(const QString &first = QStringLiteral("域头像"))
    {
        click(QStringLiteral("areaMoreIcon"), QStringLiteral("push button"));
        waitForNode(QStringLiteral("域设置"));
        click(QStringLiteral("域设置"));
        waitForNode(first);
        expectNotBlank();
    }
};

/// 好友甲, a guest of the area.
class GuestAreaSettingsJourney : public AreaSettingsJourney {
protected:
    [[nodiscard]] QString phone() const override { return QStringLiteral("13800000002"); }
};

/// 路人丙, a tourist of the area.
class TouristAreaSettingsJourney : public AreaSettingsJourney {
protected:
    [[nodiscard]] QString phone() const override { return QStringLiteral("13800000016"); }
};

// The owner opens on "基本信息"; the rename dialog opens and Escape closes it.
TEST_F(AreaSettingsJourney, BaseInformationAndTheRenameDialog)
{
    openSettings();
    waitForNode(QStringLiteral("上传域横幅"));
    click(QStringLiteral("修改域名称"));
    waitForNode(QStringLiteral("更改域名"));
    person().press(escape);
    waitForGone(QStringLiteral("更改域名"));
    expectNotBlank();
}

// An unsaved switch holds the owner on the page with the warning until the change is saved;
// then "返回" leads back to the channels.
TEST_F(AreaSettingsJourney, UnsavedPrivilegesHoldThePageUntilSaved)
{
    openSettings();
    click(QStringLiteral("身份组"));
    waitForNode(QStringLiteral("使用身份组管理你的域成员并自定义其权限"));
    click(QStringLiteral("管理员"));
    click(QStringLiteral("权限"));
    click(waitForNode(QStringLiteral("编辑权限")));
    click(waitForNode(QStringLiteral("管理频道开关")));
    click(QStringLiteral("返回"));
    waitForNode(QStringLiteral("注意！你尚未保存更改！"));
    click(QStringLiteral("保存更改"));
    waitForGone(QStringLiteral("保存更改"));
    expectNotBlank();
    click(QStringLiteral("返回"));
    waitForNode(QStringLiteral("大厅"));
    expectNotBlank();
}

// A guest opens on "身份组" without the owner's entries, and sees a role's active items only,
// with nothing to edit.
TEST_F(GuestAreaSettingsJourney, OpensOnTheRolesWithoutTheOwnersEntries)
{
    openSettings(QStringLiteral("使用身份组管理你的域成员并自定义其权限"));
    const AccessibleTree shown = tree();
    for (const char *absent : {"域头像", "封禁", "删除域"}) {
        EXPECT_EQ(shown.first(QString::fromUtf8(absent)), nullptr) << absent;
    }
    click(QStringLiteral("管理员"));
    click(QStringLiteral("权限"));
    waitForNode(QStringLiteral("禁言"));
    EXPECT_EQ(tree().first(QStringLiteral("编辑权限")), nullptr);
    expectNotBlank();
}

// A tourist's area menu offers no "域设置".
TEST_F(TouristAreaSettingsJourney, FindsNoSettingsInTheAreaMenu)
{
    click(QStringLiteral("areaMoreIcon"), QStringLiteral("push button"));
    waitForNode(QStringLiteral("开启免打扰"));
    EXPECT_EQ(tree().first(QStringLiteral("域设置")), nullptr);
    person().press(escape);
    waitForGone(QStringLiteral("开启免打扰"));
}

} // namespace
} // namespace journeys
