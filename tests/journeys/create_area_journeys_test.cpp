#include "journey.h"

namespace journeys {
namespace {

using namespace std::chrono_literals;

class CreateAreaJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        startClient();
        signIn();
        click(QStringLiteral("navIcon-创建/加入域"));
        m_heading = waitForNode(QStringLiteral("创建或加入域"));
        expectNotBlank();
    }

    /// The dialog's code field: the first field below its heading.
    AccessibleNode codeField()
    {
        const AccessibleNode heading = m_heading;
        AccessibleNode field;
        waitFor(QStringLiteral("the code field"), [&](const AccessibleTree &t) {
            const AccessibleNode *found = t.firstWhere([&](const AccessibleNode &n) {
                return n.isEditable() && !n.extents.isEmpty() && n.extents.top() > heading.extents.bottom()
                    && n.extents.left() < heading.extents.right() + 200 && n.extents.right() > heading.extents.left();
            });
            if (found != nullptr) {
                field = *found;
            }
            return found != nullptr;
        });
        return field;
    }

    AccessibleNode m_heading;
};

// The strip's "+" finds an area by its six-digit code; a click joins it, closes the dialog and
// opens the area.
TEST_F(CreateAreaJourney, FindsAnAreaByItsCodeAndJoinsIt)
{
    click(codeField());
    person().type(QStringLiteral("12345"));
    waitForNode(QStringLiteral("未找到匹配结果"));
    person().type(QStringLiteral("6"));
    // Not a seeded code: still nothing found once the search has answered.
    waitForNode(QStringLiteral("未找到匹配结果"));
    for (int i = 0; i < 6; ++i) {
        person().press(client_session::keys::backspace);
    }
    person().type(QStringLiteral("210010"));
    click(waitForNode(QStringLiteral("开黑小队")));
    waitForGone(QStringLiteral("创建或加入域"));
    // The joined area is open: its own page replaces the one shown before.
    waitForNode(QStringLiteral("开黑小队"));
    expectNotBlank();
}

// "创建" leads to the templates and the form, named after the user; "创建" there opens the new
// area. Escape closes the dialog from its first step.
TEST_F(CreateAreaJourney, CreatesAnAreaFromATemplate)
{
    click(QStringLiteral("创建"));
    waitForNode(QStringLiteral("选择频道列表模板"));
    click(waitForNode(QStringLiteral("游戏玩家")));
    waitFor(QStringLiteral("the form with the proposed name"), [](const AccessibleTree &t) {
        for (const AccessibleNode &n : t.nodes) {
            if (n.isEditable() && n.text == QStringLiteral("测试用户的域")) {
                return true;
            }
        }
        return false;
    });
    expectNotBlank();
    const AccessibleTree form = tree();
    const QList<const AccessibleNode *> buttons = form.named(QStringLiteral("创建"));
    ASSERT_FALSE(buttons.isEmpty());
    click(*buttons.constLast());
    // The form is gone and the new area's own page names it.
    waitFor(QStringLiteral("the new area's page"), [](const AccessibleTree &t) {
        bool inForm = false;
        bool named = false;
        for (const AccessibleNode &n : t.nodes) {
            inForm = inForm || (n.isEditable() && n.text == QStringLiteral("测试用户的域"));
            named = named || (!n.isEditable() && n.name == QStringLiteral("测试用户的域"));
        }
        return named && !inForm;
    }, 20s);
    expectNotBlank();
}

TEST_F(CreateAreaJourney, EscapeClosesTheDialog)
{
    person().press(client_session::keys::escape);
    waitForGone(QStringLiteral("创建或加入域"));
}

} // namespace
} // namespace journeys
