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

namespace {

/// The spans of one parse of the whole text, as the controller gave them before it kept
/// paragraphs.
SpanTree wholeParse(const QString &text)
{
    return MarkdownTextSpanBuilder(true).parseAndBuild(text);
}

/// A compact form of spans for failure messages: [start,end)kind+styles.
std::string shape(const SpanTree &tree)
{
    std::string out;
    for (const InlineSpan &span : tree.spans) {
        out += "[" + std::to_string(span.start) + "," + std::to_string(span.end) + ")" + std::to_string(int(span.kind))
            + (span.bold ? "b" : "") + (span.italic ? "i" : "") + (span.strike ? "s" : "") + (span.underline ? "u" : "")
            + (span.link ? "l" : "") + span.mentionId.toStdString() + " ";
    }
    return out;
}

} // namespace

// An edit parses again only the paragraphs it changed, and the spans are always those of one
// parse of the whole text: edits inside a mark, across a mark's end, joining and splitting
// paragraphs, marks that close in a later paragraph (typing inside a plain run they cover is
// still one paragraph's parse), and undoing each.
TEST(RichEditingController, AnEditParsesItsParagraphAndGivesTheWholeTextsSpans)
{
    const QString start = QStringLiteral("first **bold** line\n"
                                         "second *it* and (met)u1(met) here\n"
                                         "third ~~gone~~ with www.example.com\n"
                                         "fourth <u>under<u> end");
    struct Edit {
        const char *what;
        QString find;     ///< the edit replaces the first occurrence of this
        QString with;
        int parsed;       ///< paragraphs parsed again (-1: not checked)
    };
    const Edit edits[] = {
        {"typing inside a mark", QStringLiteral("bold"), QStringLiteral("boxld"), 1},
        {"typing after a mark's end", QStringLiteral("** line"), QStringLiteral("**x line"), 1},
        {"deleting a mark's closing star", QStringLiteral("**x line"), QStringLiteral("* line"), 1},
        {"typing in a mention's paragraph", QStringLiteral(" here"), QStringLiteral(" therex"), 1},
        {"splitting a paragraph between marks", QStringLiteral(" and"), QStringLiteral("\n and"), 2},
        {"joining two paragraphs", QStringLiteral("line\nsecond"), QStringLiteral("line second"), 1},
        {"opening a mark no later paragraph closes", QStringLiteral("and"), QStringLiteral("~~and"), 1},
        {"a later paragraph closing the open mark", QStringLiteral("fourth"), QStringLiteral("fourth~~"), -1},
        {"typing in a plain run the mark across paragraphs covers", QStringLiteral("third"), QStringLiteral("thixrd"), 1},
        {"typing a mark there", QStringLiteral("thixrd"), QStringLiteral("thi*xrd"), -1},
        {"splitting a paragraph inside a mark", QStringLiteral("go"), QStringLiteral("go\n"), -1},
        {"a link broken by a line break", QStringLiteral("example."), QStringLiteral("example\n."), -1},
        {"an empty paragraph between", QStringLiteral("second"), QStringLiteral("\nsecond"), -1},
        {"the last line break taken away", QStringLiteral("\nfourth"), QStringLiteral(" fourth"), -1},
    };
    RichEditingController controller;
    controller.setText(start);
    ASSERT_EQ(controller.buildTextSpan().spans, wholeParse(start).spans);
    QStringList history{start};
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.what);
        QString text = controller.text();
        const qsizetype at = text.indexOf(edit.find);
        ASSERT_GE(at, 0);
        text.replace(at, edit.find.size(), edit.with);
        const qsizetype before = controller.parsedParagraphs();
        controller.setValue({text, TextSelection::collapsed(int(at + edit.with.size())), {}});
        const SpanTree &spans = controller.buildTextSpan();
        EXPECT_EQ(spans.source, text);
        EXPECT_EQ(shape(spans), shape(wholeParse(text))) << text.toStdString();
        if (edit.parsed >= 0) {
            EXPECT_EQ(controller.parsedParagraphs() - before, edit.parsed);
        }
        history.append(text);
    }
    // Undo, step by step back to the start: each earlier text reads as its whole parse.
    for (qsizetype i = history.size() - 2; i >= 0; --i) {
        controller.setValue({history[i], TextSelection::collapsed(0), {}});
        EXPECT_EQ(shape(controller.buildTextSpan()), shape(wholeParse(history[i]))) << history[i].toStdString();
    }
}

// An edit inside one plain run where no syntax can start, end or see it keeps the paragraph's
// last parse, shifted; one that could make or break a mark, marker or link parses it again.
TEST(RichEditingController, PlainEditsKeepTheLastParse)
{
    struct Edit {
        const char *what;
        QString before;
        int at;
        int removed;
        QString inserted;
        bool kept;
    };
    const Edit edits[] = {
        {"a letter after a marker", QStringLiteral("hi (met)u1(met)tail **b**"), 17, 0, QStringLiteral("x"), true},
        {"a letter inside a bold word", QStringLiteral("a **bold** b"), 5, 0, QStringLiteral("x"), true},
        {"a space in a plain word", QStringLiteral("a *b* plain word"), 9, 0, QStringLiteral(" "), true},
        {"a letter taken from a word", QStringLiteral("(met)u1(met) word"), 14, 1, {}, true},
        {"the last letter between marks", QStringLiteral("*a* b"), 1, 1, {}, false},
        {"a letter between two marks", QStringLiteral("** ** (met)(met)"), 13, 0, QStringLiteral("u"), false},
        {"a marker's word completed", QStringLiteral("a (mt)u1(met)"), 4, 0, QStringLiteral("e"), false},
        {"an underline mark completed", QStringLiteral("x <y>b<u>"), 3, 1, QStringLiteral("u"), false},
        {"a domain completed", QStringLiteral("see abc.co now"), 10, 0, QStringLiteral("m"), false},
        {"a link's prefix completed", QStringLiteral("ww.example.com"), 0, 0, QStringLiteral("w"), false},
        {"a letter in a marker's id", QStringLiteral("(met)u1 x(met)"), 9, 0, QStringLiteral("y"), false},
        {"a space next to a mark", QStringLiteral("a*b* c"), 1, 0, QStringLiteral(" "), false},
    };
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.what);
        RichEditingController controller;
        controller.setText(edit.before);
        controller.buildTextSpan();
        QString text = edit.before;
        text.replace(edit.at, edit.removed, edit.inserted);
        const qsizetype shifted = controller.shiftedParagraphs();
        controller.setValue({text, TextSelection::collapsed(edit.at), {}});
        EXPECT_EQ(shape(controller.buildTextSpan()), shape(wholeParse(text))) << text.toStdString();
        EXPECT_EQ(controller.shiftedParagraphs() - shifted, edit.kept ? 1 : 0) << text.toStdString();
    }
}

// A mark left open across paragraphs keeps the last spans only for an edit inside one plain run:
// text typed after a link that makes the link longer is not such an edit.
TEST(RichEditingController, ALinkGrownAcrossAnOpenMarkIsParsedWhole)
{
    RichEditingController controller;
    controller.setText(QStringLiteral("**a\nx.comx中 b** c"));
    controller.buildTextSpan();
    const QString text = QStringLiteral("**a\nx.comx.comx中 b** c");
    controller.setValue({text, TextSelection::collapsed(14), {}});
    EXPECT_EQ(shape(controller.buildTextSpan()), shape(wholeParse(text)));
}

// Random edits of a text made of marks, markers, links and line breaks: after each one the
// controller's spans are those of one parse of the whole text. Single letters are often typed
// or taken away next to a mark, a marker or a link, where a kept parse would go wrong.
TEST(RichEditingController, RandomEditsGiveTheWholeTextsSpans)
{
    const QStringList pieces{QStringLiteral("*"),     QStringLiteral("**"),     QStringLiteral("~~"), QStringLiteral("~"),
                             QStringLiteral("<u>"),   QStringLiteral("\n"),     QStringLiteral(" "),  QStringLiteral("word"),
                             QStringLiteral("(met)"), QStringLiteral("u1"),     QStringLiteral("."),  QStringLiteral("www.a.com"),
                             QStringLiteral("a@b.com"), QStringLiteral("中文"), QStringLiteral("!"),   QStringLiteral("(mt)u1(met)"),
                             QStringLiteral("<>"),    QStringLiteral("ww"),     QStringLiteral("co"), QStringLiteral("(met)u1(met)"),
                             QStringLiteral("(met)a b(met)")};
    const QString letters = QStringLiteral("xeemtuuwo1中");
    std::uint32_t seed = 20261219;
    auto next = [&seed](std::uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    RichEditingController controller;
    QString text;
    for (int step = 0; step < 3000; ++step) {
        int at = text.isEmpty() ? 0 : int(next(std::uint32_t(text.size() + 1)));
        const std::uint32_t kind = next(6);
        if (kind == 0 && !text.isEmpty()) {
            text.remove(at, 1 + int(next(4)));
        } else if (kind <= 2) {
            text.insert(at, pieces[int(next(std::uint32_t(pieces.size())))]);
        } else {
            // Often onto the next character that is not a letter, or just after it.
            while (next(2) != 0 && at < text.size() && text[at].isLetterOrNumber()) {
                ++at;
            }
            at = std::min<int>(at + int(next(2)), int(text.size()));
            if (next(3) == 0 && at < text.size()) {
                text.remove(at, 1);
            } else {
                text.insert(at, letters[int(next(std::uint32_t(letters.size())))]);
            }
        }
        if (text.size() > 400) {
            text = text.left(200);
        }
        controller.setValue({text, TextSelection::collapsed(0), {}});
        const SpanTree &spans = controller.buildTextSpan();
        if (text.isEmpty()) {
            continue;
        }
        ASSERT_EQ(shape(spans), shape(wholeParse(text))) << "step " << step << ": " << text.toStdString();
    }
    EXPECT_GT(controller.shiftedParagraphs(), 100); // the kept parse was tried, not bypassed
}
