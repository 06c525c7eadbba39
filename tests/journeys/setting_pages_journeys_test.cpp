// The settings pages as the signed-in person uses them: every page opens, a notification and a
// privacy switch keep their new values over a restart, and on the voice page the microphone test
// runs, the speech mode switches, a hotkey is recorded with real keys and a device list closes
// on Escape.
#include "journey.h"

#include <QImage>

namespace journeys {
namespace {

using client_session::keys::escape;
using client_session::keys::f2;

class SettingPagesJourney : public Journey {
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

    void openSettings()
    {
        click(QStringLiteral("invitationRewardsIcon"));
        waitFor(QStringLiteral("the settings side bar"), [](const AccessibleTree &t) {
            return t.contains(QStringLiteral("账号设置")) && t.contains(QStringLiteral("退出登录"));
        });
    }

    void entry(const QString &name, const QString &shows)
    {
        click(name);
        waitFor(QStringLiteral("%1 showing \"%2\"").arg(name, shows), [&](const AccessibleTree &t) { return t.contains(shows); });
        expectNotBlank();
    }

    /// The switch named `name` is drawn on: its track takes the accent blue.
    bool drawnOn(const QString &name)
    {
        const AccessibleNode node = waitForNode(name);
        const QImage shot = screenshot();
        int blue = 0;
        for (int y = node.extents.top(); y <= node.extents.bottom(); ++y) {
            for (int x = node.extents.left(); x <= node.extents.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                blue += c.blue() > 200 && c.red() < 120 && c.green() > 130 ? 1 : 0;
            }
        }
        return blue > 20;
    }

    /// Waits until the switch is drawn `on` (its knob slides for a moment).
    void waitDrawn(const QString &name, bool on)
    {
        waitFor(QStringLiteral("%1 drawn %2").arg(name, on ? QStringLiteral("on") : QStringLiteral("off")),
                [&](const AccessibleTree &) { return drawnOn(name) == on; });
    }

    std::optional<client_session::ClientSandbox> m_box;
};

// Each entry shows its page; a switch on the notification page and one on the privacy page are
// changed and still show their new values after the client is closed and started again.
TEST_F(SettingPagesJourney, EveryPageOpensAndSwitchesKeepTheirValuesOverARestart)
{
    openSettings();
    entry(QStringLiteral("账号设置"), QStringLiteral("账号设置"));
    entry(QStringLiteral("隐私设置"), QStringLiteral("允许非好友向你发送私信"));
    entry(QStringLiteral("通知设置"), QStringLiteral("私信提示音"));
    entry(QStringLiteral("语音设置"), QStringLiteral("麦克风测试"));
    entry(QStringLiteral("系统设置"), QStringLiteral("关闭时最小化到托盘"));

    entry(QStringLiteral("通知设置"), QStringLiteral("语音频道互动音效"));
    const QString chat = QStringLiteral("私信消息开关");
    const bool chatWas = drawnOn(chat);
    click(chat);
    waitDrawn(chat, !chatWas);
    entry(QStringLiteral("隐私设置"), QStringLiteral("域成员"));
    const QString members = QStringLiteral("域成员开关");
    const bool membersWas = drawnOn(members);
    click(members);
    waitDrawn(members, !membersWas);

    stopClient();
    startClient(m_box);
    waitForMainWindow();
    openSettings();
    entry(QStringLiteral("通知设置"), QStringLiteral("私信提示音"));
    waitDrawn(chat, !chatWas);
    entry(QStringLiteral("隐私设置"), QStringLiteral("域成员"));
    waitDrawn(members, !membersWas);
}

// The voice page: the microphone test starts and stops, "按键说话" is chosen, F2 is recorded
// for the microphone (and leaves push-to-talk), and the microphone list closes on Escape.
TEST_F(SettingPagesJourney, TheVoicePageTestsTheMicrophoneRecordsAHotkeyAndClosesAListOnEscape)
{
    openSettings();
    entry(QStringLiteral("语音设置"), QStringLiteral("语音输入模式"));
    click(QStringLiteral("开始试麦"));
    waitForNode(QStringLiteral("停止测试"));
    click(QStringLiteral("停止测试"));
    waitForNode(QStringLiteral("开始试麦"));

    click(QStringLiteral("按键说话"));
    click(QStringLiteral("自由发言"));

    // The microphone's row lies under its label; push-to-talk holds F2 to begin with.
    const AccessibleNode label = waitForNode(QStringLiteral("麦克风开启/关闭"));
    const AccessibleTree before = tree();
    ASSERT_EQ(before.named(QStringLiteral("F2")).size(), 1) << before.dump().toStdString();
    EXPECT_LT(before.first(QStringLiteral("F2"))->extents.top(), label.extents.top());
    AccessibleNode row = label;
    row.extents = QRect(label.extents.left() + 200, label.extents.bottom() + 20, 10, 10);
    click(row);
    waitFor(QStringLiteral("the row recording"), [](const AccessibleTree &t) { return t.contains(QStringLiteral("录制中")); });
    person().press(f2);
    waitForGone(QStringLiteral("录制中"));
    const AccessibleTree after = waitFor(QStringLiteral("F2 on the microphone's row"), [&](const AccessibleTree &t) {
        const QList<const AccessibleNode *> keys = t.named(QStringLiteral("F2"));
        return keys.size() == 1 && keys.first()->extents.top() > label.extents.top();
    });
    EXPECT_FALSE(after.named(QStringLiteral("未设置")).isEmpty());

    // The list's second option is the tone by its own name; the closed selector shows the default.
    const auto listed = [](const AccessibleTree &t) { return !t.named(QStringLiteral("测试音调")).isEmpty(); };
    click(waitForNode(QStringLiteral("默认 - 测试音调")));
    waitFor(QStringLiteral("the microphone list"), listed);
    person().press(escape);
    waitFor(QStringLiteral("the list closed"), [&](const AccessibleTree &t) { return !listed(t); });
    expectNotBlank();
}

} // namespace
} // namespace journeys
