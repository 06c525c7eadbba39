// The voice channel band as a person meets it: joining 语音一 fades the band in with its members
// and the own controls; the header's invite control asks the channel's invitation, a member's
// "互动" button opens the sticker panel, Escape closes each, and the card's leave icon leaves. The
// own card's "屏幕共享" button opens the share holder's trial dialog.
#include "journey.h"

namespace journeys {
namespace {

using client_session::keys::escape;
using namespace std::chrono_literals;

const QString kBandVoice = QStringLiteral("语音一");
const QString kTitle = QStringLiteral("共3位用户在语音频道 「语音一」开黑中");

class VoiceBandJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (!HasFatalFailure()) {
            startClient();
            signIn();
            person().doubleClick(waitForNode(kBandVoice).centre());
            waitForNode(kTitle);
        }
    }
};

TEST_F(VoiceBandJourney, JoiningShowsTheBandWithTheOwnControlsAndItsLeaveIconLeaves)
{
    waitForNode(QStringLiteral("自由发言"));
    waitForNode(QStringLiteral("你和ta一起开黑了0小时"));
    expectNotBlank();
    // The strip and the own card each have a leave icon; the card's comes later in the tree.
    const AccessibleTree both = waitFor(QStringLiteral("the card's leave icon"), [](const AccessibleTree &t) {
        return t.named(QStringLiteral("call_exit")).size() >= 2;
    });
    click(*both.named(QStringLiteral("call_exit")).constLast());
    waitForGone(kTitle, 15s);
    expectNotBlank();
}

TEST_F(VoiceBandJourney, TheHeaderInvitesToTheChannelAndTheStickerPanelClosesWithEscape)
{
    click(QStringLiteral("voiceChannelInvitation"));
    waitForNode(QStringLiteral("邀请用户进入"));
    waitForNode(QStringLiteral("语音一/测试区域"));
    person().press(escape);
    waitForGone(QStringLiteral("邀请用户进入"), 15s);

    click(QStringLiteral("voiceCardStickerCapsule-10002"));
    waitForNode(QStringLiteral("sticker_1"));
    person().press(escape);
    waitForGone(QStringLiteral("sticker_1"), 15s);
    expectNotBlank();
}

TEST_F(VoiceBandJourney, AStickerThrownAtAMemberFliesOverTheirCard)
{
    click(QStringLiteral("voiceCardStickerCapsule-10002"));
    click(waitForNode(QStringLiteral("sticker_1")));
    // The service pushes the throw to the channel; it flies for the sticker's 1.5 s.
    waitForNode(QStringLiteral("互动1"), {}, 10s);
    expectNotBlank();
}

TEST_F(VoiceBandJourney, TheOwnCardsShareButtonOpensTheTrialDialog)
{
    const AccessibleTree band = waitFor(QStringLiteral("the own card's share button"), [](const AccessibleTree &t) {
        return !t.named(QStringLiteral("屏幕共享")).isEmpty();
    });
    click(*band.named(QStringLiteral("屏幕共享")).constFirst());
    waitForNode(QStringLiteral("立即使用"));
    expectNotBlank();
    person().press(escape);
    waitForGone(QStringLiteral("立即使用"), 15s);
    expectNotBlank();
}

} // namespace
} // namespace journeys
