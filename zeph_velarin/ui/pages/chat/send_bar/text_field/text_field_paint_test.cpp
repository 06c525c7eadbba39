#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace zeph;

namespace {

// A body long enough to wrap over many lines, with chips and style marks on most of them.
QString longBody()
{
    QString body;
    for (int i = 0; i < 24; ++i) {
        body += QStringLiteral("line %1 with (met)u%2(met) and **bold** words ").arg(i).arg(i % 3);
        if (i % 5 == 4) {
            body += u'\n';
        }
    }
    return body;
}

class TextFieldPaintTest : public testing::Test {
protected:
    TextFieldPaintTest()
    {
        for (int i = 0; i < 3; ++i) {
            m_users.put(user_widgets_test::person(QStringLiteral("u%1").arg(i), QStringLiteral("成员%1").arg(i)));
        }
        UserSource::setCurrent(&m_users);
        m_controller.loadMentionConfig();
        m_window.resize(360, 800);
    }
    ~TextFieldPaintTest() override { UserSource::setCurrent(nullptr); }

    RichTextFieldBasic *makeField()
    {
        auto *field = new RichTextFieldBasic({&m_controller, {}, 1, 9999, 14}, &m_window);
        field->setGeometry(0, 0, 300, 20); // the width first: the lines, so the height, follow it
        field->resize(300, field->sizeHint().height());
        return field;
    }

    user_widgets_test::FakeUserSource m_users;
    RichEditingController m_controller;
    QWidget m_window;
};

TEST_F(TextFieldPaintTest, APartOfTheFieldPaintsAsTheSamePartOfTheWholeField)
{
    m_controller.setValue({longBody(), TextSelection::collapsed(5), {}});
    RichTextFieldBasic *field = makeField();
    ASSERT_GT(field->lineCount(), 10);
    const QImage whole = field->grab().toImage();
    const int h = field->height();
    // Scrolled strips as a scroll view exposes them, some cutting through a line of chips.
    const QList<QRect> strips{{0, 0, 300, 96}, {0, 37, 300, 96}, {0, h / 2 + 5, 300, 40},
                              {0, h - 96, 300, 96}, {0, h / 3, 300, 1}, {120, h / 4, 90, 50}};
    for (const QRect &strip : strips) {
        SCOPED_TRACE(QStringLiteral("strip at %1,%2 %3x%4").arg(strip.x()).arg(strip.y()).arg(strip.width()).arg(strip.height()).toStdString());
        EXPECT_EQ(field->grab(strip).toImage(), whole.copy(strip));
    }
}

TEST_F(TextFieldPaintTest, AFieldThatFollowedEveryEditPaintsAsANewOne)
{
    m_controller.setValue({longBody(), TextSelection::collapsed(3), {}});
    RichTextFieldBasic *field = makeField();
    (void)field->grab();
    // Edits that move chips, moves of the caret alone, a selection, and a renamed member whose
    // chip grows while only the caret moves.
    m_controller.replaceSelection(QStringLiteral("inserted before every chip "));
    (void)field->grab();
    m_controller.setSelection(TextSelection::collapsed(40));
    (void)field->grab();
    m_controller.setSelection({10, 90});
    (void)field->grab();
    m_users.put(user_widgets_test::person(QStringLiteral("u1"), QStringLiteral("改了名字的成员")));
    m_controller.setSelection(TextSelection::collapsed(12));
    field->resize(300, field->sizeHint().height());
    const QImage followed = field->grab().toImage();

    RichTextFieldBasic *fresh = makeField();
    EXPECT_EQ(fresh->displayText(), field->displayText());
    EXPECT_EQ(fresh->lineCount(), field->lineCount());
    EXPECT_EQ(fresh->getCursorRelativePosition(), field->getCursorRelativePosition());
    EXPECT_EQ(fresh->grab().toImage(), followed);
}

} // namespace
