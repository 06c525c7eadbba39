#include "logic/mixin/app_focus_cubit.h"
#include "ui/pages/chat/send_bar/text_field/send_bar_text_field.h"

#include "support/async_test.h"
#include "timing/durations.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace zeph;

namespace {

const QString kViewMarker = QStringLiteral("(met)u1(met)");

void key(QWidget *target, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Through the application, so its key filter sees the press before the field does.
    QKeyEvent press(QEvent::KeyPress, k, modifiers);
    QApplication::sendEvent(target, &press);
}

class TextFieldViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_controller.loadMentionConfig();
        m_window.resize(400, 120);
        m_field = new SendBarTextField({QStringLiteral("发送到 大厅"), &m_controller, &m_focus,
                                        [this] { return m_inArea; }, [this] { return m_route; },
                                        [this] { return m_richEditorOpen; }},
                                       &m_window);
        m_field->setGeometry(0, 0, 400, 60);
        m_window.show();
        m_window.activateWindow();
    }

    timing::ScopedTimeScale m_scale{0.01};
    RichEditingController m_controller;
    AppFocusCubit m_focus;
    QWidget m_window;
    SendBarTextField *m_field = nullptr;
    bool m_inArea = true;
    QString m_route = QStringLiteral("/area/detail?areaId=1");
    bool m_richEditorOpen = false;
};

TEST_F(TextFieldViewTest, ArrowsAndBackspaceTreatAChipAsOneUnit)
{
    m_controller.setValue({"ab" + kViewMarker + "cd", TextSelection::collapsed(1), {}});
    RichTextFieldBasic *field = m_field->field();
    EXPECT_EQ(field->displayText().size(), m_controller.text().size()) << "display positions are body offsets";
    key(field, Qt::Key_Right);
    EXPECT_EQ(m_controller.selection(), TextSelection::collapsed(14));
    key(field, Qt::Key_Left);
    EXPECT_EQ(m_controller.selection(), TextSelection::collapsed(2));
    m_controller.setSelection(TextSelection::collapsed(14));
    key(field, Qt::Key_Backspace);
    EXPECT_EQ(m_controller.text(), "abcd");
    EXPECT_EQ(m_controller.selection(), TextSelection::collapsed(2));
    const auto caret = field->getCursorRelativePosition();
    ASSERT_TRUE(caret.has_value());
    EXPECT_GT(caret->x(), 0);
}

TEST_F(TextFieldViewTest, PreeditIsShownThenCommitted)
{
    m_controller.setText("ab");
    RichTextFieldBasic *field = m_field->field();
    QInputMethodEvent preedit(QStringLiteral("ni"), {});
    QApplication::sendEvent(field, &preedit);
    EXPECT_EQ(m_controller.text(), "abni");
    EXPECT_EQ(m_controller.value().composing, (TextRange{2, 4}));
    QInputMethodEvent longer(QStringLiteral("nih"), {});
    QApplication::sendEvent(field, &longer);
    EXPECT_EQ(m_controller.text(), "abnih");
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("你好"));
    QApplication::sendEvent(field, &commit);
    EXPECT_EQ(m_controller.text(), "ab你好");
    EXPECT_FALSE(m_controller.value().composing.isValid());
    EXPECT_EQ(m_controller.selection(), TextSelection::collapsed(4));
    // A preedit kept as typed when the composer commits it (Enter).
    QInputMethodEvent again(QStringLiteral("x"), {});
    QApplication::sendEvent(field, &again);
    field->commitComposing();
    EXPECT_EQ(m_controller.text(), "ab你好x");
    EXPECT_FALSE(m_controller.value().composing.isValid());
}

TEST_F(TextFieldViewTest, FocusRequestsReachOnlyThePageOnScreen)
{
    struct Case {
        const char *name;
        bool inArea;
        QString route;
        bool richEditorOpen;
        bool takesFocus;
    };
    const std::vector<Case> cases{
        {"direct chat on screen, area composer alive", true, "/home/chat", false, false},
        {"area on screen, direct-chat composer alive", false, "/area/detail", false, false},
        {"rich editor open", true, "/area/detail", true, false},
        {"area composer of the area on screen", true, "/area/detail", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_window.setFocus();
        ASSERT_FALSE(m_field->field()->hasFocus());
        m_inArea = c.inArea;
        m_route = c.route;
        m_richEditorOpen = c.richEditorOpen;
        m_focus.requestSendBarTextFieldFocus();
        if (c.takesFocus) {
            EXPECT_TRUE(test_support::waitFor([&] { return m_field->field()->hasFocus(); }));
        } else {
            QTest::qWait(20);
            EXPECT_FALSE(m_field->field()->hasFocus());
        }
    }
}

} // namespace
