// The voice strip as a person meets it: the microphone switches off with a click, the leave icon
// takes the person out of the room, and the right button opens the setting panel, which Escape
// closes and whose "语音设置" opens the voice settings page.
#include "journey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace journeys {
namespace {

class MixerJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (!HasFatalFailure()) {
            startClient();
            signIn();
        }
    }

    /// Whether the signed-in person (10001) is connected to 语音一's room.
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
};

TEST_F(MixerJourney, TheStripSwitchesTheMicrophoneAndItsLeaveIconLeavesTheRoom)
{
    // Out of a channel the strip has no leave icon.
    waitForNode(QStringLiteral("mic"));
    waitForGone(QStringLiteral("call_exit"));
    person().doubleClick(waitForNode(QStringLiteral("语音一")).centre());
    waitFor(QStringLiteral("10001 in 语音一's room"), [&](const AccessibleTree &) { return inRoom(); });
    waitForNode(QStringLiteral("call_exit"));

    click(QStringLiteral("mic"));
    waitForNode(QStringLiteral("mic_off"));
    click(QStringLiteral("mic_off"));
    waitForNode(QStringLiteral("mic"));

    click(QStringLiteral("call_exit"));
    waitFor(QStringLiteral("10001 out of 语音一's room"), [&](const AccessibleTree &) { return !inRoom(); });
    waitForGone(QStringLiteral("call_exit"));
    expectNotBlank();
}

TEST_F(MixerJourney, TheRightButtonOpensThePanelEscapeClosesItAndItLeadsToTheVoiceSettings)
{
    // On the avatar: over an icon its volume popup would open too, and take the first Escape.
    rightClick(waitForNode(QStringLiteral("个人设置")));
    waitForNode(QStringLiteral("发言方式"));
    person().press(client_session::keys::escape);
    waitForGone(QStringLiteral("回声消除"));

    rightClick(waitForNode(QStringLiteral("headphone")));
    click(QStringLiteral("语音设置"));
    waitForGone(QStringLiteral("发言方式"));
    waitForNode(QStringLiteral("语音输入模式"));
    waitForNode(QStringLiteral("麦克风开启/关闭"));
    expectNotBlank();
}

} // namespace
} // namespace journeys
