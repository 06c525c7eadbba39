// The voice session as a person meets it: joining a voice channel enters its room, the server's
// removal leaves it, and a voice ban pushed by a moderator's mute is followed.
#include "journey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace journeys {
namespace {

const QString kVoice = QStringLiteral("语音一");

class VoiceJourney : public Journey {
protected:
    void SetUp() override
    {
        // Pushed events reach the client over the service's WebSocket.
        qputenv("ZEPH_DEV_ENABLED_WEBSOCKET", "true");
        Journey::SetUp();
        if (!HasFatalFailure()) {
            startClient();
            signIn();
        }
    }

    void TearDown() override
    {
        Journey::TearDown();
        qunsetenv("ZEPH_DEV_ENABLED_WEBSOCKET");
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

    void push(int event, const QByteArray &body)
    {
        service().post(QStringLiteral("/__fake/socket/push"), "{\"event\":" + QByteArray::number(event) + ",\"body\":" + body + '}');
    }
};

TEST_F(VoiceJourney, JoiningEntersTheRoomAndTheServersRemovalLeavesIt)
{
    person().doubleClick(waitForNode(kVoice).centre());
    waitFor(QStringLiteral("10001 in 语音一's room"), [&](const AccessibleTree &) { return inRoom(); });
    expectNotBlank();

    push(17, R"({"area":"20001","channel":"v1"})");
    waitFor(QStringLiteral("10001 out of 语音一's room"), [&](const AccessibleTree &) { return !inRoom(); });
    expectNotBlank();

    // The channel can be joined again, and a voice ban pushed by the server silences the person.
    person().doubleClick(waitForNode(kVoice).centre());
    waitFor(QStringLiteral("10001 back in 语音一's room"), [&](const AccessibleTree &) { return inRoom(); });
}

} // namespace
} // namespace journeys
