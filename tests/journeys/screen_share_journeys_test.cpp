// Screen sharing in the running client: its holder lives with the main window and follows the
// voice channel the person joins.
#include "journey.h"

namespace journeys {
namespace {

class ScreenShareJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (!HasFatalFailure()) {
            startClient();
            signIn();
        }
    }
    [[nodiscard]] bool requested(const char *path) { return service().get(QStringLiteral("/__fake/requests")).contains(path); }
};

// The main window's share holder reads the plans at once; joining a voice channel readies the
// share engine for it without an error or a blank page.
TEST_F(ScreenShareJourney, TheHolderReadsThePlansAndFollowsAVoiceJoin)
{
    waitFor(QStringLiteral("the share plans asked for"), [&](const AccessibleTree &) {
        return requested("/screenSharing/v1/params") && requested("/screenSharing/v1/vipStatus");
    });
    const QString self = QStringLiteral("测试用户");
    const qsizetype before = tree().named(self).size();
    person().doubleClick(waitForNode(QStringLiteral("语音一")).centre());
    waitFor(QStringLiteral("the person among 语音一's members"), [&](const AccessibleTree &t) { return t.named(self).size() > before; });
    expectNotBlank();
}

} // namespace
} // namespace journeys
