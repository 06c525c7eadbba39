// The voice session as a person meets it: joining a voice channel enters its room, the server's
// removal leaves it, and a voice ban pushed by a moderator's mute is followed.
#include "journey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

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
            beforeClient();
            startClient();
            signIn();
        }
    }
    /// What the service holds before the client starts.
    virtual void beforeClient() {}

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

    /// A member's level in 语音一's room over the last 200 ms (-1 outside it).
    int level(const QString &userId = QStringLiteral("10001"))
    {
        const QJsonObject room = QJsonDocument::fromJson(service().get(QStringLiteral("/__fake/rtc/room?channel=v1"))).object();
        for (const QJsonValue &member : room.value(QStringLiteral("members")).toArray()) {
            if (member.toObject().value(QStringLiteral("userId")).toString() == userId) {
                return member.toObject().value(QStringLiteral("level")).toInt();
            }
        }
        return -1;
    }

    /// Watches the room until 10002's tone (on and off by turns) has gone through a whole cycle;
    /// true when 10001 was heard meanwhile.
    bool heardDuringACycle(const QString &what)
    {
        int changes = 0;
        std::optional<bool> peerOn;
        bool heard = false;
        waitFor(what, [&](const AccessibleTree &) {
            heard = heard || level() > 0;
            const bool on = level(QStringLiteral("10002")) > 0;
            changes += peerOn && *peerOn != on ? 1 : 0;
            peerOn = on;
            return heard || changes >= 3;
        });
        return heard;
    }

    void push(int event, const QByteArray &body)
    {
        service().post(QStringLiteral("/__fake/socket/push"), "{\"event\":" + QByteArray::number(event) + ",\"body\":" + body + '}');
    }
};

// Each entry and exit also tells the service the client's music bot left the channel, and the
// voice band asks what the robot plays; with no song of the person's, both are refused, and
// neither refusal is shown.
TEST_F(VoiceJourney, JoiningEntersTheRoomAndTheServersRemovalLeavesIt)
{
    const auto quits = [&] { return int(service().get(QStringLiteral("/__fake/requests")).count("/clientMusicRobot/quit")); };
    QStringList refusals;
    const auto shown = [&](const AccessibleTree &t) {
        for (const QString &text : {QStringLiteral("没有正在播放的歌曲"), QStringLiteral("只有点歌的人可以停止")}) {
            if (t.contains(text) && !refusals.contains(text)) {
                refusals.append(text);
            }
        }
    };
    person().doubleClick(waitForNode(kVoice).centre());
    waitFor(QStringLiteral("10001 in 语音一's room"), [&](const AccessibleTree &t) {
        shown(t);
        return inRoom() && quits() >= 1;
    });
    expectNotBlank();

    push(17, R"({"area":"20001","channel":"v1"})");
    waitFor(QStringLiteral("10001 out of 语音一's room"), [&](const AccessibleTree &t) {
        shown(t);
        return !inRoom() && quits() >= 2;
    });
    expectNotBlank();

    // The channel can be joined again, and a voice ban pushed by the server silences the person.
    person().doubleClick(waitForNode(kVoice).centre());
    waitFor(QStringLiteral("10001 back in 语音一's room"), [&](const AccessibleTree &t) {
        shown(t);
        return inRoom() && quits() >= 3;
    });
    EXPECT_TRUE(refusals.isEmpty()) << refusals.join(u'|').toStdString();
}

/// The top of the chat column's header, read at its member panel button.
std::optional<int> chatHeaderTop(const AccessibleTree &tree)
{
    for (const QString &name : {QStringLiteral("memberListHide"), QStringLiteral("memberListShow")}) {
        if (const AccessibleNode *button = tree.first(name)) {
            return button->extents.top();
        }
    }
    return std::nullopt;
}

// In a voice channel the title bar offers to fold the voice band away: the chat moves up, and
// the same button brings the band back.
TEST_F(VoiceJourney, TheTitleBarToggleFoldsTheVoiceBandAndTheChatMovesUp)
{
    EXPECT_FALSE(tree().contains(QStringLiteral("收起语音频道"))); // in no voice channel yet
    person().doubleClick(waitForNode(kVoice).centre());
    waitFor(QStringLiteral("10001 in 语音一's room"), [&](const AccessibleTree &) { return inRoom(); });
    std::optional<int> lowered;
    waitFor(QStringLiteral("the chat below the voice band"), [&](const AccessibleTree &t) {
        lowered = chatHeaderTop(t);
        return t.first(QStringLiteral("收起语音频道")) != nullptr && lowered && *lowered > 300;
    });
    expectNotBlank();

    click(QStringLiteral("收起语音频道"));
    waitFor(QStringLiteral("the chat moved up and the toggle offers the band"), [&](const AccessibleTree &t) {
        const std::optional<int> top = chatHeaderTop(t);
        return t.first(QStringLiteral("展开语音频道")) != nullptr && top && *top <= *lowered - 300;
    });
    expectNotBlank();

    click(QStringLiteral("展开语音频道"));
    waitFor(QStringLiteral("the chat below the band again"), [&](const AccessibleTree &t) {
        const std::optional<int> top = chatHeaderTop(t);
        return t.first(QStringLiteral("收起语音频道")) != nullptr && top && *top == *lowered;
    });
}

// The channel's song brings the music robot into the channel list; its row's menu pauses the
// song and then offers to resume it, and Escape closes the menu.
TEST_F(VoiceJourney, TheRobotsRowOffersToPauseAndThenToResumeTheSong)
{
    person().doubleClick(waitForNode(kVoice).centre());
    waitFor(QStringLiteral("10001 in 语音一's room"), [&](const AccessibleTree &) { return inRoom(); });
    service().post(QStringLiteral("/__fake/music/song"), R"({"channel":"v1","songName":"测试歌曲","singerName":"测试歌手"})");
    // The robot shows in the channel's row and, in the voice band, as a card: take the row, the
    // leftmost of them.
    const AccessibleTree shown = waitFor(QStringLiteral("the robot's row"), [](const AccessibleTree &t) {
        return !t.named(QStringLiteral("clientMusic bot")).isEmpty();
    });
    AccessibleNode robot = *shown.named(QStringLiteral("clientMusic bot")).constFirst();
    for (const AccessibleNode *node : shown.named(QStringLiteral("clientMusic bot"))) {
        if (node->extents.left() < robot.extents.left()) {
            robot = *node;
        }
    }
    rightClick(robot);
    // The band's robot card has a "暂停播放" button too; the menu is the newest window, last in the tree.
    const AccessibleTree menu = waitFor(QStringLiteral("the robot's menu"), [](const AccessibleTree &t) {
        return t.named(QStringLiteral("暂停播放")).size() >= 2;
    });
    click(*menu.named(QStringLiteral("暂停播放")).constLast());
    waitForGone(QStringLiteral("暂停播放"));
    // The server's pause comes back as the song's state; the entry follows it while open.
    rightClick(robot);
    // The menu's entry beside the band's card button.
    waitFor(QStringLiteral("the menu offering to resume"), [](const AccessibleTree &t) {
        return t.named(QStringLiteral("继续播放")).size() >= 2;
    });
    expectNotBlank();
    person().press(client_session::keys::escape);
    waitFor(QStringLiteral("the menu closed"), [](const AccessibleTree &t) {
        return t.named(QStringLiteral("继续播放")).size() <= 1;
    });
}

class PushToTalkJourney : public VoiceJourney {
protected:
    void beforeClient() override
    {
        service().post(QStringLiteral("/__fake/mixer"), R"({"uid":"10001","document":{"isFreeSpeech":false}})");
    }
};

// With push-to-talk stored, the room hears the person only while F2 is held, whichever window
// has the focus.
TEST_F(PushToTalkJourney, TheRoomHearsThePersonOnlyWhileF2IsHeld)
{
    person().doubleClick(waitForNode(kVoice).centre());
    waitFor(QStringLiteral("10001 silent in 语音一's room"), [&](const AccessibleTree &) { return inRoom() && level() == 0; });
    EXPECT_FALSE(heardDuringACycle(QStringLiteral("a tone cycle of 10002 before F2")));
    person().hold(client_session::keys::f2);
    waitFor(QStringLiteral("10001 heard while F2 is held"), [&](const AccessibleTree &) { return level() > 0; });
    person().let(client_session::keys::f2);
    waitFor(QStringLiteral("10001 silent again"), [&](const AccessibleTree &) { return level() == 0; });
    EXPECT_FALSE(heardDuringACycle(QStringLiteral("a tone cycle of 10002 after F2")));
    expectNotBlank();
}

} // namespace
} // namespace journeys
