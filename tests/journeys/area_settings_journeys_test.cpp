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
            signIn();
            openArea();
        }
    }

    void openSettings()
    {
        click(QStringLiteral("areaMoreIcon"), QStringLiteral("push button"));
        waitForNode(QStringLiteral("域设置"));
        click(QStringLiteral("域设置"));
        waitForNode(QStringLiteral("域头像"));
        expectNotBlank();
    }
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

} // namespace
} // namespace journeys
