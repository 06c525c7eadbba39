// The settings window as the signed-in person reaches it: its entries, the way back, the
// system switches and signing out.
#include "journey.h"

#include <QDir>
#include <QFile>

namespace journeys {
namespace {

using client_session::keys::escape;

class SettingsJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (!HasFatalFailure()) {
            m_box = sandbox();
            startClient(m_box);
            signIn();
        }
    }

    /// Opens the settings from the app bar's rewards button, on the rewards page.
    void openSettings()
    {
        click(QStringLiteral("invitationRewardsIcon"));
        waitFor(QStringLiteral("the settings side bar"), [](const AccessibleTree &t) {
            return t.contains(QStringLiteral("账号设置")) && t.contains(QStringLiteral("退出登录"));
        });
    }

    /// Clicks a side bar entry (the first node of its name: the bar comes before the title row)
    /// and waits for what its page shows.
    void entry(const QString &name, const QString &shows)
    {
        click(name);
        waitFor(QStringLiteral("%1 showing \"%2\"").arg(name, shows), [&](const AccessibleTree &t) { return t.contains(shows); });
        expectNotBlank();
    }

    [[nodiscard]] QString autostartEntry() const
    {
        return QDir(m_box->home).filePath(QStringLiteral(".config/autostart/zephChat.desktop"));
    }

    std::optional<client_session::ClientSandbox> m_box;
};

// Every entry shows its page; "返回" from a settings page entered from the area leads back to it.
TEST_F(SettingsJourney, EntriesShowTheirPagesAndTheWayBackLeadsToTheArea)
{
    openArea();
    openSettings();
    entry(QStringLiteral("账号设置"), QStringLiteral("账号设置"));
    entry(QStringLiteral("更新记录"), QStringLiteral("版本更新 v1.1.7"));
    entry(QStringLiteral("系统设置"), QStringLiteral("关闭时最小化到托盘"));
    entry(QStringLiteral("通知设置"), QStringLiteral("通知设置"));
    entry(QStringLiteral("语音设置"), QStringLiteral("语音设置"));
    click(QStringLiteral("返回"));
    waitFor(QStringLiteral("the area again"), [](const AccessibleTree &t) {
        return t.contains(QStringLiteral("大厅")) && !t.contains(QStringLiteral("退出登录"));
    });
    expectNotBlank();
}

// "开机自动启动" writes and removes the autostart entry.
TEST_F(SettingsJourney, StartAtLoginWritesAndRemovesTheAutostartEntry)
{
    openSettings();
    entry(QStringLiteral("系统设置"), QStringLiteral("开机自动启动"));
    ASSERT_FALSE(QFile::exists(autostartEntry()));
    click(QStringLiteral("开机自动启动开关"));
    waitFor(QStringLiteral("the autostart entry"), [&](const AccessibleTree &) { return QFile::exists(autostartEntry()); });
    click(QStringLiteral("开机自动启动开关"));
    waitFor(QStringLiteral("the autostart entry removed"), [&](const AccessibleTree &) { return !QFile::exists(autostartEntry()); });
}

// "退出登录" asks first: Escape keeps the session, confirming shows the login window.
TEST_F(SettingsJourney, SignOutAsksThenShowsTheLoginWindow)
{
    openSettings();
    click(QStringLiteral("退出登录"));
    waitForNode(QStringLiteral("确定要退出登录吗？"));
    person().chord({escape});
    waitForGone(QStringLiteral("确定要退出登录吗？"));
    click(QStringLiteral("退出登录"));
    const AccessibleTree asked = waitFor(QStringLiteral("the question again"),
                                         [](const AccessibleTree &t) { return t.contains(QStringLiteral("确定要退出登录吗？")); });
    // The dialog's confirm button comes after the side bar's entry of the same name.
    click(*asked.named(QStringLiteral("退出登录")).constLast());
    waitFor(QStringLiteral("the login window"), [](const AccessibleTree &t) {
        return t.contains(QStringLiteral("使用密码登录")) || t.contains(QStringLiteral("使用验证码登录"));
    });
}

} // namespace
} // namespace journeys
