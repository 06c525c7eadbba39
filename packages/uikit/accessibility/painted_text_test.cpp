#include "uikit/accessibility/painted_text.h"

#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/buttons/button.h"
#include "uikit/inputs/input_field.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QAccessible>
#include <QPainter>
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

// A view that paints its clickable parts itself, as the emoji grid does.
class CellStrip final : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QStringList names{QStringLiteral("微笑"), QStringLiteral("大笑"), QStringLiteral("点赞")};
    [[nodiscard]] static QRect cellRect(int index) { return {index * 30, 0, 30, 30}; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        for (int index = 0; index < names.size(); ++index) {
            if (cellRect(index).intersects(event->rect())) {
                painter.drawText(cellRect(index), names[index]);
                accessibility::notePaintedCell(painter, cellRect(index), names[index]);
            }
        }
    }
};

// Assistive tools (and the journeys) find and press the parts a view paints as buttons of their
// own, which follow what was painted last.
TEST(PaintedTextAccessibility, PaintedCellsAreButtonChildren)
{
    accessibility::install();
    QWidget window;
    auto *strip = new CellStrip(&window);
    strip->setGeometry(10, 10, 120, 30);
    window.resize(200, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(strip);
    ASSERT_NE(view, nullptr);
    strip->repaint();
    ASSERT_TRUE(accessibility::isRecording());

    ASSERT_EQ(view->childCount(), 3);
    QAccessibleInterface *laugh = view->child(1);
    ASSERT_NE(laugh, nullptr);
    EXPECT_EQ(laugh->text(QAccessible::Name), QStringLiteral("大笑"));
    EXPECT_EQ(laugh->role(), QAccessible::Button);
    EXPECT_FALSE(laugh->state().invisible);
    EXPECT_EQ(laugh->rect(), QRect(strip->mapToGlobal(QPoint(30, 0)), QSize(30, 30)));
    EXPECT_EQ(laugh->parent(), view);
    EXPECT_EQ(view->indexOfChild(laugh), 1);
    const QPoint likeCentre = strip->mapToGlobal(CellStrip::cellRect(2).center());
    ASSERT_NE(view->childAt(likeCentre.x(), likeCentre.y()), nullptr);
    EXPECT_EQ(view->childAt(likeCentre.x(), likeCentre.y())->text(QAccessible::Name), QStringLiteral("点赞"));

    // Repainting one cell (a hover) keeps the others; a full paint shows what is there now.
    strip->repaint(CellStrip::cellRect(0));
    EXPECT_EQ(view->childCount(), 3);
    EXPECT_EQ(view->child(1), laugh) << "unchanged cells keep their interfaces";
    strip->names = {QStringLiteral("微笑")};
    strip->repaint();
    ASSERT_EQ(view->childCount(), 1);
    EXPECT_EQ(view->child(0)->text(QAccessible::Name), QStringLiteral("微笑"));

    // A hidden view's cells are not showing; a deleted view takes them along.
    strip->hide();
    EXPECT_TRUE(view->child(0)->state().invisible);
    delete strip;
}

} // namespace
} // namespace ui

#include "painted_text_test.moc"
