// The small painted buttons of the pages share one pointer path; each is driven here as a user
// would, through real mouse events.

#include "ui/nav/nav_icon.h"
#include "ui/pages/area/menus/area_menus.h"
#include "ui/pages/chat/messages/blocks/common/media_icon_button.h"
#include "ui/pages/chat/messages/blocks/common/media_palette.h"
#include "ui/pages/chat/messages/list_layout/message_stack.h"
#include "ui/pages/chat/messages/report/report_button.h"
#include "ui/pages/chat/messages/report/report_text_button.h"
#include "ui/pages/chat/send_bar/addons/send_bar_overlay_item.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_tools_button.h"
#include "ui/pages/chat/send_bar/tags/text_message_container_tag.h"
#include "ui/pages/user_onboard/back_and_icon.h"
#include "ui/pages/user_onboard/player_type_item_login.h"

#include <QEnterEvent>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace zeph;

namespace {

struct ButtonCase {
    const char *name;
    // Builds the button; `act` is what its click must do (once per click).
    std::function<QWidget *(std::function<void()> act)> make;
    bool hoverLook;
};

// Views that hold a button under test (a tag chip and its close icon); dropped after each test.
std::vector<std::unique_ptr<QWidget>> &holders()
{
    static std::vector<std::unique_ptr<QWidget>> views;
    return views;
}

QImage look(QWidget *widget) { return widget->grab().toImage(); }

void hover(QWidget *widget, bool inside)
{
    if (inside) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
        QCoreApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }
}

std::vector<ButtonCase> cases()
{
    return {
        {"media icon",
         [](auto act) {
             return new MediaIconButton(QStringLiteral("assets/vectors/chat/play.svg"), 48, media_palette::buttonIcon, true, act);
         },
         true},
        {"nav icon",
         [](auto act) {
             auto *icon = new NavIcon(NavIconTypes::people);
             QObject::connect(icon, &NavIcon::clicked, act);
             return icon;
         },
         true},
        {"report kind chip",
         [](auto act) {
             auto *chip = new ReportButton(QStringLiteral("其他"));
             QObject::connect(chip, &ReportButton::chosen, [act](const QString &type) {
                 EXPECT_EQ(type, QStringLiteral("其他"));
                 act();
             });
             return chip;
         },
         true},
        {"report text button",
         [](auto act) {
             auto *button = new ReportTextButton(QStringLiteral("取消"), 14, 0x80FFFFFF);
             QObject::connect(button, &ReportTextButton::clicked, act);
             return button;
         },
         false},
        {"first-run back", [](auto act) { return new BackAndIcon(act); }, true},
        {"first-run choice",
         [](auto act) { return new PlayerTypeItemLogin(QStringLiteral("创建"), QStringLiteral("说明"), QStringLiteral("c"), act); },
         true},
        {"scroll down",
         [](auto act) {
             auto *button = new ScrollDownButton;
             button->setCount(5);
             QObject::connect(button, &ScrollDownButton::pressed, act);
             return button;
         },
         true},
        {"area more",
         [](auto act) {
             auto *more = new AreaMoreIcon([act](QPoint) { act(); });
             return more;
         },
         true},
        {"add-on popup item",
         [](auto act) {
             return new SendBarOverlayItem({act, {}, QStringLiteral("上传文件"), QStringLiteral("assets/vectors/chat/document_arrow_up.svg")});
         },
         true},
        {"rich editor style button", [](auto act) { return new RichEditorToolsButton(RichEditorButtonType::bold, false, act); }, true},
        {"composer tag close",
         [](auto act) {
             auto *chip = new TextMessageContainerTag(RichEditorButtonType::important, act);
             holders().emplace_back(chip);
             return chip->dismissButton();
         },
         true},
    };
}

TEST(HandDrawnButtons, ClickActsOnceHoverShowsAndOtherGesturesDoNothing)
{
    for (const ButtonCase &c : cases()) {
        SCOPED_TRACE(c.name);
        int acts = 0;
        QWidget *button = c.make([&] { ++acts; });
        button->resize(button->sizeHint().expandedTo(button->minimumSize()));
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);

        const QImage idle = look(button);
        hover(button, true);
        EXPECT_EQ(look(button) != idle, c.hoverLook);
        hover(button, false);
        EXPECT_EQ(look(button), idle) << "leaving drops the hover look";

        const QPoint centre = button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, {}, centre);
        EXPECT_EQ(acts, 1);

        // Neither a right click nor a press released outside acts.
        QTest::mouseClick(button, Qt::RightButton, {}, centre);
        QTest::mousePress(button, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-5, -5));
        EXPECT_EQ(acts, 1);
        delete button;
    }
    holders().clear();
}

TEST(HandDrawnButtons, ATapMayDeleteItsOwnButton)
{
    for (const ButtonCase &c : cases()) {
        SCOPED_TRACE(c.name);
        QPointer<QWidget> button;
        bool acted = false;
        button = c.make([&] {
            acted = true;
            delete button.data();
        });
        button->resize(button->sizeHint().expandedTo(button->minimumSize()));
        QTest::mouseClick(button.data(), Qt::LeftButton, {}, button->rect().center());
        EXPECT_TRUE(acted);
        EXPECT_TRUE(button.isNull());
    }
    holders().clear();
}

} // namespace
