#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_widget/markdown_text_span_builder.h"

#include <gtest/gtest.h>

using namespace zeph;
using Key = RichEditingController::Key;

namespace {

const QString kMarker = QStringLiteral("(met)u1(met)"); // 12 positions

/// One key press as a field makes it: the display of the current text is built, the key is
/// recorded by the application filter, then the field edits the value.
void press(RichEditingController &controller, Key key, bool shift = false)
{
    controller.buildTextSpan();
    controller.keyHandler(key);
    TextEditingValue value = controller.value();
    const int base = value.selection.baseOffset;
    const int extent = value.selection.extentOffset;
    switch (key) {
    case Key::left:
        value.selection = shift ? TextSelection{base, extent - 1} : TextSelection::collapsed(std::max(0, extent - 1));
        break;
    case Key::right:
        value.selection = shift ? TextSelection{base, extent + 1}
                                : TextSelection::collapsed(std::min(int(value.text.size()), extent + 1));
        break;
    case Key::backspace:
        if (value.selection.isCollapsed() && base > 0) {
            value.text.remove(base - 1, 1);
            value.selection = TextSelection::collapsed(base - 1);
        }
        break;
    }
    controller.setValue(value);
    controller.buildTextSpan();
}

} // namespace

TEST(RichEditingController, ChipRules)
{
    struct Case {
        const char *name;
        QString text;
        int caret;
        std::vector<Key> keys;
        bool chipRules;
        QString expectedText;
        TextSelection expected;
        bool shift = false;
    };
    const QString body = "ab" + kMarker + "cd"; // marker at [2, 14)
    const std::vector<Case> cases{
        {"Right onto the chip start jumps to its end", body, 1, {Key::right}, true, body, TextSelection::collapsed(14)},
        {"Right from the chip start jumps to its end", body, 2, {Key::right}, true, body, TextSelection::collapsed(14)},
        {"Left from after the chip jumps to its start", body, 14, {Key::left}, true, body, TextSelection::collapsed(2)},
        {"Backspace after the chip removes the marker", body, 14, {Key::backspace}, true, "abcd", TextSelection::collapsed(2)},
        {"Backspace twice after an inserted mention", "x " + kMarker + " ", 15, {Key::backspace, Key::backspace}, true,
         "x ", TextSelection::collapsed(2)},
        {"a marker at the very start", kMarker + "z", 12, {Key::left}, true, kMarker + "z", TextSelection::collapsed(0)},
        {"Backspace then Left act once each", "ab" + kMarker + kMarker, 26, {Key::backspace, Key::left}, true,
         "ab" + kMarker, TextSelection::collapsed(2)},
        {"without chip rules Right moves one position", body, 1, {Key::right}, false, body, TextSelection::collapsed(2)},
        {"without chip rules Backspace removes one character", body, 14, {Key::backspace}, false,
         "ab(met)u1(metcd", TextSelection::collapsed(13)},
        {"Shift+Right with the base on the chip collapses at its end", body, 2, {Key::right}, true, body,
         TextSelection::collapsed(14), true},
        {"Shift+Right before the chip passes position by position", body, 1, {Key::right, Key::right}, true, body,
         TextSelection{1, 3}, true},
        {"plain text is untouched", "hello", 5, {Key::backspace, Key::left}, true, "hell", TextSelection::collapsed(3)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RichEditingController controller;
        if (c.chipRules) {
            controller.loadMentionConfig();
        }
        controller.setValue({c.text, TextSelection::collapsed(c.caret), {}});
        for (Key key : c.keys) {
            press(controller, key, c.shift);
        }
        EXPECT_EQ(controller.text(), c.expectedText);
        EXPECT_EQ(controller.selection().baseOffset, c.expected.baseOffset);
        EXPECT_EQ(controller.selection().extentOffset, c.expected.extentOffset);
        EXPECT_EQ(controller.lastKey().has_value(), !c.chipRules) << "a rule acts once per press";
    }
}

TEST(RichEditingController, OnePositionOnAChipGrowsToTheWholeMarker)
{
    RichEditingController controller;
    controller.loadMentionConfig();
    controller.setText("ab" + kMarker);
    controller.buildTextSpan();
    controller.setSelection({2, 3});
    EXPECT_EQ(controller.selection(), (TextSelection{2, 14}));
    // A key pressed elsewhere is only remembered until this controller next changes.
    controller.keyHandler(Key::right);
    EXPECT_EQ(controller.lastKey(), Key::right);
    controller.setSelection(TextSelection::collapsed(0));
    EXPECT_FALSE(controller.lastKey().has_value());
}

TEST(RichEditingController, ListenersHearNestedChangesInOrderBeforeTheRest)
{
    RichEditingController controller;
    QStringList heard;
    controller.addListener([&] {
        heard.append("first:" + controller.text());
        if (controller.text() == "a") {
            controller.setText("ab");
        }
    });
    const int second = controller.addListener([&] { heard.append("second:" + controller.text()); });
    controller.setText("a");
    EXPECT_EQ(heard, (QStringList{"first:a", "first:ab", "second:ab", "second:ab"}));
    controller.removeListener(second);
    heard.clear();
    controller.setText("c");
    EXPECT_EQ(heard, QStringList{"first:c"});
}

TEST(RichEditingController, InsertionsArePlainWithAlignedLineBreaks)
{
    RichEditingController controller;
    controller.setText("ab");
    controller.setSelection(TextSelection::collapsed(1));
    controller.replaceSelection("<b>x</b>\r\ny\rz");
    EXPECT_EQ(controller.text(), "a<b>x</b>\ny\nzb");
    EXPECT_EQ(controller.selection(), TextSelection::collapsed(13));
    // The empty text renders nothing and keeps the last spans.
    controller.buildTextSpan();
    controller.clear();
    EXPECT_TRUE(controller.buildTextSpan().spans.isEmpty());
    ASSERT_TRUE(controller.lastSpan().has_value());
    EXPECT_EQ(controller.lastSpan()->source, "a<b>x</b>\ny\nzb");
}

TEST(MarkdownTextSpanBuilder, PositionsEqualBodyOffsets)
{
    const std::vector<QString> bodies{
        "**b** *i* ~~s~~ <u>u<u> " + kMarker,
        "***both*** *a **b** c*",
        "an unclosed (met) and a lone <u> and ~~~ ___",
        "(met)All(met)(met)u2(met)",
        "link **https://example.com/x** and me@host.org",
        "😀 **表情** \n next line",
    };
    for (const QString &body : bodies) {
        SCOPED_TRACE(body.toStdString());
        const SpanTree tree = MarkdownTextSpanBuilder(true).parseAndBuild(body);
        int next = 0;
        for (const InlineSpan &span : tree.spans) {
            EXPECT_EQ(span.start, next);
            next = span.end;
        }
        EXPECT_EQ(next, body.size());
    }
    const SpanTree styled = MarkdownTextSpanBuilder(true).parseAndBuild("x **b** " + kMarker);
    const InlineSpan *mark = styled.spanAt(2, TextAffinity::downstream);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->kind, InlineSpan::Kind::mark);
    const InlineSpan *bold = styled.spanAt(4, TextAffinity::downstream);
    EXPECT_TRUE(bold->bold);
    for (int offset = 8; offset < 20; ++offset) {
        const InlineSpan *chip = styled.spanAt(offset, TextAffinity::downstream);
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(chip->kind, offset == 8 ? InlineSpan::Kind::chip : InlineSpan::Kind::chipFollower);
        EXPECT_EQ(chip->chipStart, 8);
        EXPECT_EQ(chip->chipEnd, 20);
        EXPECT_EQ(chip->mentionId, "u1");
    }
    EXPECT_EQ(styled.spanAt(20, TextAffinity::upstream)->kind, InlineSpan::Kind::chipFollower);
    EXPECT_EQ(styled.spanAt(20, TextAffinity::downstream), nullptr);
}
