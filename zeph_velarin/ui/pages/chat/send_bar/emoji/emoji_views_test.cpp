#include "data/data/session_context.h"
#include "logic/cubit/emojis/emojis_cubit.h"
#include "logic/mixin/app_focus_cubit.h"
#include "ui/pages/chat/send_bar/emoji/emoji_icon.h"
#include "ui/pages/chat/send_bar/emoji/emoji_panel.h"
#include "ui/pages/chat/send_bar/emoji/send_bar_panel.h"
#include "ui/pages/chat/send_bar/emoji/send_emoji_button.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"

#include "data/data/provider_test_support.h"

#include <QTest>

using namespace zeph;
using namespace provider_test;
using test_support::runTask;
using test_support::waitFor;

namespace {

class EmojiViewsTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        runTask(m_emojis.init());
        ASSERT_FALSE(m_emojis.state().all.isEmpty());
    }
    EmojisCubit m_emojis{SessionContext::application().emojis()};
};

TEST_F(EmojiViewsTest, TheSendBarsPanelHasBothTabsAndTheReactionPickerOnlyEmojis)
{
    SendBarPanel both({{}, {}, {PanelType::emoji, PanelType::sticker}, &m_emojis});
    both.resize(276, 278);
    both.QWidget::show();
    EXPECT_EQ(both.current(), PanelType::emoji);
    EXPECT_TRUE(both.hasTabRow());
    EXPECT_TRUE(both.emojiPanel()->isVisible());
    EXPECT_FALSE(both.stickerTab()->isVisible());
    both.showTab(PanelType::sticker);
    EXPECT_FALSE(both.emojiPanel()->isVisible());
    EXPECT_TRUE(both.stickerTab()->isVisible());

    SendBarPanel reaction({{}, {}, {PanelType::emoji}, &m_emojis});
    EXPECT_FALSE(reaction.hasTabRow());
    EXPECT_EQ(reaction.current(), PanelType::emoji);
}

TEST_F(EmojiViewsTest, PickingFromTheTableCountsAsAUseAndTheRecentRowFollows)
{
    QList<Emoji> picked;
    EmojiPanel panel(&m_emojis, &SessionContext::application().emojis(), [&](const Emoji &emoji) { picked.append(emoji); });
    panel.resize(276, 240);
    panel.show();
    EXPECT_EQ(panel.allShown(), m_emojis.state().all.size());
    EXPECT_TRUE(panel.recentShown().isEmpty());
    EXPECT_TRUE(panel.findChildren<EmojiIcon *>().isEmpty()) << "no recent row without recent emojis";

    panel.tapAll(3);
    panel.tapAll(5);
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked[0], m_emojis.state().all[3]);
    ASSERT_EQ(panel.recentShown().size(), 2);
    EXPECT_EQ(panel.recentShown()[0], m_emojis.state().all[5]);

    // A click in the recent row only picks: the order stays.
    auto icons = panel.findChildren<EmojiIcon *>();
    ASSERT_EQ(icons.size(), 2);
    QTest::mouseClick(icons[1], Qt::LeftButton);
    ASSERT_EQ(picked.size(), 3);
    EXPECT_EQ(picked[2], m_emojis.state().all[3]);
    EXPECT_EQ(m_emojis.state().recent[0], m_emojis.state().all[5]);
}

TEST_F(EmojiViewsTest, TheButtonsPanelInsertsAtTheCaretAndCloses)
{
    QWidget window;
    window.resize(1000, 700);
    RichEditingController controller;
    controller.setValue({QStringLiteral("abcd"), TextSelection::collapsed(2), {}});
    AppFocusCubit focus;
    auto *button = new SendEmojiButton({&controller, nullptr, &focus, [] { return false; }, [] { return QString(); },
                                        SendBarPanel::factory(SessionContext::application().emojis(), {}, {})},
                                       &window);
    button->move(900, 650);
    window.show();
    button->open();
    ASSERT_TRUE(button->presenter()->isOpen());
    auto *panel = qobject_cast<SendBarPanel *>(button->presenter()->entry());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->current(), PanelType::emoji);
    const qint64 before = focus.state().requestSendBarTextFieldFocusTime;
    panel->emojiPanel()->tapAll(0);
    EXPECT_TRUE(controller.text().startsWith("ab"));
    EXPECT_TRUE(controller.text().endsWith("cd"));
    EXPECT_GT(controller.text().size(), 4);
    EXPECT_EQ(controller.selection(), TextSelection::collapsed(controller.text().size() - 2)) << "the caret after the emoji";
    EXPECT_NE(focus.state().requestSendBarTextFieldFocusTime, before);
    EXPECT_FALSE(button->presenter()->isOpen());
}

TEST(SendEmojiButtonPlace, ThePanelSitsNearTheCornerAndMovesLeftForThePopupMemberView)
{
    struct Case {
        bool popup;
        const char *route;
        QPointF expected;
    };
    const Case cases[] = {
        {false, "/area/detail?areaId=1", {1000 - 276 - 10, 700 - 278 - 52}},
        {true, "/area/detail?areaId=1", {1000 - 276 - 10 - 240, 700 - 278 - 52}},
        {true, "/chat", {1000 - 276 - 10, 700 - 278 - 52}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SendEmojiButton::panelPosition({1000, 700}, c.popup, c.route), c.expected) << c.route;
    }
}

} // namespace
