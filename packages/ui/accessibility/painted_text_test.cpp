#include "ui/accessibility/painted_text.h"

#include "ui/boxed_rows/boxed_icon.h"
#include "ui/buttons/button.h"
#include "ui/inputs/input_field.h"
#include "ui/text_and_icons/fixed_text.h"

#include <QAccessible>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace ui {
namespace {

struct Seen {
    QString name;
    QAccessible::Role role;
};

Seen seen(QWidget *widget)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget);
    if (interface == nullptr) {
        return {};
    }
    return {interface->text(QAccessible::Name), interface->role()};
}

// The toolkit paints its text; assistive tools read what was painted, and Qt's own widgets
// keep Qt's interfaces.
TEST(PaintedTextAccessibility, ViewsAreNamedByWhatTheyPaint)
{
    accessibility::install();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new Button({.text = QStringLiteral("登录"), .action = [] {}});
    auto *text = new FixedText({.text = QStringLiteral("账号或密码错误")});
    auto *icon = new BoxedIcon({.source = QStringLiteral("assets/vectors/exit.svg"), .size = 16});
    icon->setObjectName(QStringLiteral("close"));
    auto *field = new InputField;
    field->setText(QStringLiteral("13800000001"));
    for (QWidget *child : {static_cast<QWidget *>(button), static_cast<QWidget *>(text), static_cast<QWidget *>(icon),
                           static_cast<QWidget *>(field)}) {
        layout->addWidget(child);
    }
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The first question starts the recording; what shows is painted again.
    (void)seen(button);
    window.repaint();
    ASSERT_TRUE(accessibility::isRecording());

    const Seen ofButton = seen(button);
    EXPECT_EQ(ofButton.name, QStringLiteral("登录"));
    EXPECT_EQ(ofButton.role, QAccessible::Button);
    const Seen ofText = seen(text);
    EXPECT_EQ(ofText.name, QStringLiteral("账号或密码错误"));
    EXPECT_EQ(ofText.role, QAccessible::StaticText);
    const Seen ofIcon = seen(icon);
    EXPECT_EQ(ofIcon.name, QStringLiteral("close"));
    EXPECT_EQ(ofIcon.role, QAccessible::Button);
    EXPECT_EQ(seen(field).role, QAccessible::EditableText);

    // A view names what it painted last, not everything it ever painted.
    text->setProps({.text = QStringLiteral("验证码错误")});
    text->repaint();
    EXPECT_EQ(seen(text).name, QStringLiteral("验证码错误"));
    // An explicit name wins.
    text->setAccessibleName(QStringLiteral("提示"));
    EXPECT_EQ(seen(text).name, QStringLiteral("提示"));
}

} // namespace
} // namespace ui
