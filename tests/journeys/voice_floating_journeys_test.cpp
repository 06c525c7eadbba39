// The floating voice window as a person meets it: in 语音一, "极简模式" shrinks the client to the
// small panel with the controls; the speech mode switches from it; the restore icon brings the
// full window back; leaving voice from the panel leaves it saying so.
#include "journey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace journeys {
namespace {

class VoiceFloatingJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (!HasFatalFailure()) {
            startClient();
            signIn();
        }
    }

    bool inRoom()
    {
        const QJsonObject room = QJsonDocument::fromJson(service().get(QStringLiteral("/__fake/rtc/room?channel=v1"))).object();
        for (const QJsonValue &member : room.value(QStringLiteral("members")).toArray()) {
            if (member.toObject().value(QStringLiteral("userId")).toString() == QLatin1String("10001")) {
                return true;
            }
        }
        return false;
    }

    void enterVoice()
    {
        person().doubleClick(waitForNode(QStringLiteral("语音一")).centre());
        waitFor(QStringLiteral("10001 in 语音一's room"), [&](const AccessibleTree &) { return inRoom(); });
        waitForNode(QStringLiteral("call_exit"));
    }

    /// The floating panel shows: its speech mode text and its two window icons.
    void waitForPanel()
    {
        waitForNode(QStringLiteral("返回主界面"));
        waitForNode(QStringLiteral("关闭"));
        waitForGone(QStringLiteral("语音一"));
    }
};

TEST_F(VoiceFloatingJourney, MinimalModeShowsThePanelAndTheRestoreIconBringsTheWindowBack)
{
    enterVoice();
    click(QStringLiteral("minimal"));
    waitForPanel();
    const AccessibleNode mode = waitForNode(QStringLiteral("自由发言"));
    EXPECT_LE(mode.extents.width(), 320);
    waitForNode(QStringLiteral("mic"));
    waitForNode(QStringLiteral("headphone"));

    // The room's members fill the strip; the pointer over the first one shows its name.
    waitForGone(QStringLiteral("请先进入语音频道"));
    const QRect restore = waitForNode(QStringLiteral("返回主界面")).extents;
    const QPoint panel = restore.topLeft() - QPoint(320 - 8 - 12, 31);
    person().moveTo(panel + QPoint(16 + 21, 50 + 14 + 21));
    waitFor(QStringLiteral("a member's name over the strip"), [](const AccessibleTree &tree) {
        return tree.contains(QStringLiteral("测试用户")) || tree.contains(QStringLiteral("好友甲"))
               || tree.contains(QStringLiteral("路人乙"));
    });

    click(QStringLiteral("自由发言"));
    waitFor(QStringLiteral("the push-to-talk text"), [](const AccessibleTree &tree) {
        return tree.firstWhere([](const AccessibleNode &node) {
                   return node.name.startsWith(QStringLiteral("按")) && node.name.endsWith(QStringLiteral("说话"));
               }) != nullptr
               || tree.first(QStringLiteral("未设置")) != nullptr;
    });

    click(QStringLiteral("返回主界面"));
    waitForNode(QStringLiteral("语音一"));
    waitForGone(QStringLiteral("返回主界面"));
    expectNotBlank();
}

TEST_F(VoiceFloatingJourney, LeavingVoiceFromThePanelSaysToEnterAVoiceChannel)
{
    enterVoice();
    click(QStringLiteral("minimal"));
    waitForPanel();
    click(QStringLiteral("call_exit"));
    waitFor(QStringLiteral("10001 out of 语音一's room"), [&](const AccessibleTree &) { return !inRoom(); });
    waitForNode(QStringLiteral("请先进入语音频道"));
    click(QStringLiteral("返回主界面"));
    waitForNode(QStringLiteral("语音一"));
    expectNotBlank();
}

} // namespace
} // namespace journeys
