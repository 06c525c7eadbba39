#include "ui/pages/chat/send_bar/rich_editor/rich_editor_listener.h"

#include "data/data/session_context.h"
#include "support/async_test.h"
#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/bloc/rich_editor/style_marks.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "timing/durations.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace zeph;
using test_support::waitFor;

namespace {

struct ListenerKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const ListenerKey kBold{Qt::Key_B, Qt::ControlModifier};
const ListenerKey kItalic{Qt::Key_I, Qt::ControlModifier};
const ListenerKey kUnderline{Qt::Key_U, Qt::ControlModifier};
const ListenerKey kStrike{Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier};

class RichEditorListenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_editor = std::make_unique<RichEditorBloc>(QStringLiteral("area-text-area-20001"), SessionContext::application().richEditor());
        m_editor->add(RichEditorInit{});
        m_sender = std::make_unique<SenderBloc>(SessionContext::application());
        m_barField = makeField(false);
    }

    RichTextFieldBasic *makeField(bool isRichEditor)
    {
        auto *field = new RichTextFieldBasic({&m_controller, {}, 1, 19, 14});
        field->resize(400, 40);
        field->show();
        m_fields.emplace_back(field);
        new RichEditorListener({field, &m_controller, m_editor.get(), isRichEditor, m_sender.get(), nullptr, nullptr});
        return field;
    }

    /// Presses the keys in `field` and waits until the click went round the channel and the
    /// buttons follow the selection it left.
    void press(QWidget *field, const ListenerKey &key)
    {
        QSignalSpy clicks(&RichEditorProvider::instance(), &RichEditorProvider::richEditorClickedStreamController);
        QTest::keyClick(field, key.key, key.modifiers);
        ASSERT_TRUE(waitFor([&] { return clicks.size() == 1; }));
        settle();
    }
    /// Waits until the buttons show what the current selection lights.
    void settle()
    {
        QCoreApplication::processEvents();
        if (m_sender->state().botActivated()) {
            return; // nothing is published in the bot modes
        }
        const QList<RichEditorButtonType> expected = litStyleButtons(RichEditorListener::selectedContent(m_controller));
        ASSERT_TRUE(waitFor([&] { return lit() == expected; })) << lit().size();
    }
    void select(const QString &text, int base, int extent)
    {
        m_controller.setValue({text, TextSelection{base, extent}, {}});
        settle();
    }
    [[nodiscard]] QList<RichEditorButtonType> lit() const
    {
        QList<RichEditorButtonType> on;
        for (RichEditorButtonType type : {RichEditorButtonType::bold, RichEditorButtonType::italic,
                                          RichEditorButtonType::strikeThrough, RichEditorButtonType::underscore}) {
            if (m_editor->state().isOn(type)) {
                on.append(type);
            }
        }
        return on;
    }

    timing::ScopedTimeScale m_scale{1.0};
    RichEditingController m_controller;
    std::unique_ptr<RichEditorBloc> m_editor;
    std::unique_ptr<SenderBloc> m_sender;
    std::vector<std::unique_ptr<QWidget>> m_fields;
    RichTextFieldBasic *m_barField = nullptr;
};

struct StyleCase {
    const char *name;
    QString text;
    int base;
    int extent;
    QList<ListenerKey> keys;
    QString expectedText;
    int expectedBase;
    int expectedExtent;
    QList<RichEditorButtonType> expectedLit;
};

TEST_F(RichEditorListenerTest, ShortcutsRewriteTheBodyAndTheButtonsFollowTheSelection)
{
    using T = RichEditorButtonType;
    const QList<StyleCase> cases{
        {"bold at a caret writes four marks, caret between", "ab", 1, 1, {kBold}, "a****b", 3, 3, {}},
        {"bold again at the caret writes four more in the middle", "ab", 1, 1, {kBold, kBold}, "a********b", 5, 5, {}},
        {"spaces around a word are removed, the word wrapped and selected with its marks", "x  word  y", 1, 9, {kBold},
         "x**word**y", 1, 9, {T::bold}},
        {"a second click removes the marks and the selection shrinks to the word", "x  word  y", 1, 9, {kBold, kBold},
         "xwordy", 1, 5, {}},
        {"italic, underline and strike-through write their marks", "go", 0, 2, {kItalic, kUnderline, kStrike},
         "~~<u>*go*<u>~~", 0, 14, {T::italic, T::strikeThrough, T::underscore}},
        {"a mixed selection removes the first and last bold marks", "**a** b", 0, 7, {kBold}, "a b", 0, 3, {}},
        {"a backward selection is styled the same", "hi", 2, 0, {kBold}, "**hi**", 0, 6, {T::bold}},
        {"bold at the end of a bold run ends it: the caret steps over the closing marks", "bold**粗体**", 8, 8, {kBold},
         "bold**粗体**", 10, 10, {}},
        {"italic at the end of an italic run inside bold steps over its one mark", "***a* b**", 4, 4, {kItalic},
         "***a* b**", 5, 5, {}},
        {"another style at the end of a bold run still writes its marks", "**a**", 3, 3, {kItalic}, "**a****", 4, 4, {}},
        {"inside a bold run, before its end, bold writes its marks", "**ab**", 3, 3, {kBold}, "**a****b**", 5, 5, {}},
    };
    for (const StyleCase &c : cases) {
        SCOPED_TRACE(c.name);
        select(c.text, c.base, c.extent);
        for (const ListenerKey &key : c.keys) {
            press(m_barField, key);
        }
        EXPECT_EQ(m_controller.text(), c.expectedText);
        EXPECT_EQ(m_controller.selection().baseOffset, c.expectedBase);
        EXPECT_EQ(m_controller.selection().extentOffset, c.expectedExtent);
        EXPECT_EQ(lit(), c.expectedLit);
    }
}

TEST_F(RichEditorListenerTest, ButtonStatesComeFromElementsOnly)
{
    using T = RichEditorButtonType;
    const QList<std::pair<QString, QList<T>>> cases{
        {"plain **bold** text", {T::bold}},            // mixed: bold is on
        {"strong em del underscore", {}},              // element names as words light nothing
        {"2 * 3 = 6", {}},                              // a literal asterisk parses to no element
        {"~~a~~ *b* <u>c<u>", {T::italic, T::strikeThrough, T::underscore}},
        {"", {}},
    };
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        select(text, 0, int(text.size()));
        EXPECT_EQ(lit(), expected);
        EXPECT_EQ(litStyleButtons(text), expected);
    }
}

TEST_F(RichEditorListenerTest, BotModesChangeNeitherTextNorButtons)
{
    select(QStringLiteral("**x**"), 0, 5);
    ASSERT_EQ(lit(), QList<RichEditorButtonType>{RichEditorButtonType::bold});
    for (SenderMode mode : {SenderMode::chat, SenderMode::music}) {
        m_sender->add(SenderModeChanged{mode});
        ASSERT_EQ(m_sender->state().mode, mode);
        m_controller.setValue({QStringLiteral("ab cd"), TextSelection{0, 2}, {}});
        press(m_barField, kBold);
        EXPECT_EQ(m_controller.text(), "ab cd");
        EXPECT_EQ(lit(), QList<RichEditorButtonType>{RichEditorButtonType::bold}); // no new selection was published
    }
}

TEST_F(RichEditorListenerTest, WithThePaneOpenOnlyItsListenerWrites)
{
    RichTextFieldBasic *pane = makeField(true);
    select(QStringLiteral("ab"), 1, 1);
    // Closed: a shortcut in the bar writes once although two listeners hear the click.
    press(m_barField, kBold);
    EXPECT_EQ(m_controller.text(), "a****b");
    m_editor->add(RichEditorChangeEditorWindowState{true, QStringLiteral("发送到 #大厅")});
    select(QStringLiteral("ab"), 1, 1);
    press(pane, kBold);
    EXPECT_EQ(m_controller.text(), "a****b");
    EXPECT_EQ(m_editor->state().hintText, "发送到 #大厅");
    // Closing keeps the hint.
    m_editor->add(RichEditorChangeEditorWindowState{false, std::nullopt});
    EXPECT_EQ(m_editor->state().hintText, "发送到 #大厅");
}

TEST_F(RichEditorListenerTest, ClicksOfAnotherPageAndAutoRepeatAreIgnored)
{
    select(QStringLiteral("ab"), 1, 1);
    QSignalSpy clicks(&RichEditorProvider::instance(), &RichEditorProvider::richEditorClickedStreamController);
    RichEditorProvider::instance().addClick({true, RichEditorButtonType::bold, QStringLiteral("chat_page")});
    ASSERT_TRUE(waitFor([&] { return clicks.size() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_controller.text(), "ab");

    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier, QString(), true);
    QCoreApplication::sendEvent(m_barField, &repeat);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(m_controller.text(), "ab");
    // The message tags publish no click.
    m_editor->add(RichEditorOnClick{RichEditorButtonType::important});
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks.size(), 1);
}

TEST(StyleMarks, TextOperations)
{
    EXPECT_TRUE(lacksStyleMarks("plain text"));
    EXPECT_FALSE(lacksStyleMarks("a<u>b"));
    EXPECT_FALSE(lacksStyleMarks("~"));
    EXPECT_EQ(deleteMarkDownChar("<u>a<u>b<u>", "<u>"), "a<u>b");
    EXPECT_EQ(deleteMarkDownChar("*😀*", "*"), "😀");
    EXPECT_EQ(deleteMarkDownCharFromButtonType("x", RichEditorButtonType::important), "x");
    EXPECT_EQ(addMarkDownCharFromButtonType("x", RichEditorButtonType::official), "x");
    EXPECT_EQ(addMarkDownCharFromButtonType("x", RichEditorButtonType::strikeThrough), "~~x~~");
    // Removing shrinks the selection by two marks even when fewer were there; never below 0.
    EXPECT_EQ(applyStyleClick({"ab", 0, 2}, false, "**"), (MarkedText{"ab", 0, 0}));
    // An out-of-range selection changes nothing.
    EXPECT_EQ(applyStyleClick({"ab", 0, 9}, true, "**"), (MarkedText{"ab", 0, 9}));
    // A selection of white space only is removed and the marks wrap nothing.
    EXPECT_EQ(applyStyleClick({"a   b", 1, 4}, true, "*"), (MarkedText{"a**b", 1, 3}));
}

} // namespace
