// The create-area dialog as a signed-in person: joining an area found by its code, and creating
// one from a template.
#include "journey.h"

namespace journeys {
namespace {

class CreateAreaJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // Past every guide, so no guide layer or prompt card sits over the dialog.
        service().post(QStringLiteral("/__fake/guide"),
                       R"({"uid":"10001","content":"{\"discoverStep\":4,\"detailStep\":3,\"voiceChannelStep\":3,\"invitationRewardsStep\":2}"})");
        startClient();
        submitPassword(QStringLiteral("Test1234"));
        waitForMainWindow();
        click(QStringLiteral("navIcon-创建/加入域"));
        waitForNode(QStringLiteral("创建或加入域"));
    }
};

// A seeded six-digit code shows its area; a click joins and enters it, and the dialog goes.
TEST_F(CreateAreaJourney, JoinsTheAreaFoundByItsCode)
{
    expectNotBlank();
    // The dialog lies over the page: its field is the last one.
    click(waitForFields(1).constLast());
    person().type(QStringLiteral("12345"));
    waitForNode(QStringLiteral("未找到匹配结果"));
    person().type(QStringLiteral("6"));
    waitForNode(QStringLiteral("开黑小队"));
    click(QStringLiteral("开黑小队"));
    waitForGone(QStringLiteral("创建或加入域"));
    waitForNode(QStringLiteral("大厅"));
    expectNotBlank();
}

// "创建", a template and the proposed name make a new area that opens.
TEST_F(CreateAreaJourney, CreatesAnAreaFromATemplate)
{
    click(QStringLiteral("创建"));
    waitForNode(QStringLiteral("选择频道列表模板"));
    click(QStringLiteral("游戏玩家"));
    waitForNode(QStringLiteral("创建你的域，享受高质量、低延迟的游戏语音"));
    expectNotBlank();
    click(QStringLiteral("创建"));
    waitForGone(QStringLiteral("创建域"));
    waitForNode(QStringLiteral("测试用户的域"));
    expectNotBlank();
}

// The close icon ends the choice.
TEST_F(CreateAreaJourney, TheCloseIconEndsTheDialog)
{
    click(QStringLiteral("closeCreateArea"));
    waitForGone(QStringLiteral("创建或加入域"));
}

} // namespace
} // namespace journeys
