#include "etc/markdown/markdown_service.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"
#include "ui/pages/chat/send_bar/text_widget/markdown_text_span_builder.h"
#include "ui/pages/chat/send_bar/text_widget/mention_text.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include <QPixmap>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>

// One keystroke in the composer, typed in the middle of a long body: the controller's edit (its
// chip rules included), the field's layout (parse, spans, chip labels, line breaking) and its
// paint. One display frame is 16 ms; `frame_share` is the part of it a keystroke takes.

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameMs = 16.0;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A body of exactly `length` characters: `markers` mention markers and `pairs` closed style
// pairs (bold, italic, strike, underline in turn) spread evenly between plain words.
QString composerBody(int length, int markers, int pairs)
{
    static const QStringList kPairs{"**bold**", "*it*", "~~gone~~", "<u>under</u>"};
    QStringList units;
    const int unitCount = markers + pairs;
    for (int i = 0, m = 0, p = 0; i < unitCount; ++i) {
        // Markers land at even spacing among the pairs.
        if (m < markers && (p >= pairs || m * pairs <= p * markers)) {
            units << QStringLiteral("(met)u%1(met)").arg(m++);
        } else {
            units << kPairs[p++ % kPairs.size()];
        }
    }
    qsizetype fixed = 0;
    for (const QString &unit : units) {
        fixed += unit.size();
    }
    const qsizetype filler = std::max<qsizetype>(0, length - fixed);
    static const QString kWords = QStringLiteral("lorem ipsum dolor sit amet consectetur ");
    QString body;
    for (int i = 0; i < units.size(); ++i) {
        const qsizetype want = filler * (i + 1) / units.size() - filler * i / units.size();
        for (qsizetype k = 0; k < want; ++k) {
            body += kWords[(body.size() + k) % kWords.size()];
        }
        body += units[i];
    }
    return body.left(length);
}

// The same body in paragraphs of about `length` characters: a space after each stretch of
// `length` becomes a line break, so the length and the marks stay.
QString inParagraphs(QString body, int length)
{
    for (int at = length; at < body.size(); at += length) {
        while (at < body.size() && body[at] != u' ') {
            ++at;
        }
        if (at < body.size()) {
            body[at] = u'\n';
        }
    }
    return body;
}

// A plain-text position near the middle: never inside a marker or a mark.
int middleOffset(const QString &body)
{
    for (int at = int(body.size() / 2); at < body.size(); ++at) {
        if (body[at] == u' ' && at > 0 && body[at - 1].isLetter()) {
            return at;
        }
    }
    return int(body.size());
}

struct Users {
    user_widgets_test::FakeUserSource source;
    explicit Users(int markers)
    {
        for (int m = 0; m < markers; ++m) {
            source.put(user_widgets_test::person(QStringLiteral("u%1").arg(m), QStringLiteral("成员%1").arg(m)));
        }
        zeph::UserSource::setCurrent(&source);
    }
    ~Users() { zeph::UserSource::setCurrent(nullptr); }
};

/// The field of a benchmark's arguments ("chars", "markers", "pairs"), laid out and painted once,
/// with the caret in the middle of its body.
struct ComposerField {
    explicit ComposerField(const benchmark::State &state, int paragraphLength = 0)
        : body(paragraphLength > 0 ? inParagraphs(composerBody(int(state.range(0)), int(state.range(1)), int(state.range(2))), paragraphLength)
                                   : composerBody(int(state.range(0)), int(state.range(1)), int(state.range(2))))
        , middle(middleOffset(body))
        , users(int(state.range(1)))
    {
        controller.loadMentionConfig();
        window.resize(420, 600);
        field = new zeph::RichTextFieldBasic({&controller, {}, 1, 19, 14}, &window);
        controller.setValue({body, zeph::TextSelection::collapsed(middle), {}});
        field->setGeometry(0, 0, 400, field->sizeHint().height());
        benchmark::DoNotOptimize(field->grab());
    }

    const QString body;
    const int middle;
    Users users;
    zeph::RichEditingController controller;
    QWidget window;
    zeph::RichTextFieldBasic *field = nullptr;
};

void keystroke(benchmark::State &state, int paragraphLength)
{
    ComposerField composer(state, paragraphLength);
    const QString &body = composer.body;
    const int middle = composer.middle;
    zeph::RichEditingController &controller = composer.controller;
    zeph::RichTextFieldBasic *field = composer.field;

    double editMs = 0;
    double layoutMs = 0;
    double paintMs = 0;
    double laidOut = 0;
    int typed = 0;
    for (auto _ : state) {
        if (typed == 64) {
            // Back to the measured size, so the body does not grow across the run.
            controller.setValue({body, zeph::TextSelection::collapsed(middle), {}});
            benchmark::DoNotOptimize(field->displayText());
            typed = 0;
        }
        const qsizetype laidOutBefore = field->layoutCounts().characters;
        auto start = Clock::now();
        controller.replaceSelection(QStringLiteral("x"));
        const double edit = msSince(start);
        start = Clock::now();
        benchmark::DoNotOptimize(field->displayText());
        const double layout = msSince(start);
        laidOut += double(field->layoutCounts().characters - laidOutBefore);
        start = Clock::now();
        const QPixmap frame = field->grab();
        benchmark::DoNotOptimize(frame);
        const double paint = msSince(start);
        ++typed;
        editMs += edit;
        layoutMs += layout;
        paintMs += paint;
        state.SetIterationTime((edit + layout + paint) / 1000.0);
    }
    const double n = double(state.iterations());
    state.counters["edit_ms"] = editMs / n;
    state.counters["layout_ms"] = layoutMs / n;
    state.counters["paint_ms"] = paintMs / n;
    state.counters["frame_share"] = (editMs + layoutMs + paintMs) / n / kFrameMs;
    state.counters["chars"] = double(body.size());
    state.counters["laid_out_chars"] = laidOut / n; // per keystroke
}

// The body is one paragraph: a keystroke lays out the stretch of it that it falls in.
void composerKeystroke(benchmark::State &state)
{
    keystroke(state, 0);
}
BENCHMARK(composerKeystroke)
    ->ArgNames({"chars", "markers", "pairs"})
    ->Args({2000, 50, 100})
    ->Args({10000, 200, 400})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same body in paragraphs of about 400 characters: a keystroke lays out its own paragraph.
void composerKeystrokeInParagraphs(benchmark::State &state)
{
    keystroke(state, 400);
}
BENCHMARK(composerKeystrokeInParagraphs)
    ->ArgNames({"chars", "markers", "pairs"})
    ->Args({2000, 50, 100})
    ->Args({10000, 200, 400})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// An arrow key in the same body: only the caret moves, so the lines laid out for the text
// are kept and the paint draws them again.
void composerCaretMove(benchmark::State &state)
{
    ComposerField composer(state);
    const int middle = composer.middle;
    zeph::RichEditingController &controller = composer.controller;
    zeph::RichTextFieldBasic *field = composer.field;

    double moveMs = 0;
    int step = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        controller.setSelection(zeph::TextSelection::collapsed(middle + (step++ % 2)));
        benchmark::DoNotOptimize(field->displayText());
        const QPixmap frame = field->grab();
        benchmark::DoNotOptimize(frame);
        const double ms = msSince(start);
        moveMs += ms;
        state.SetIterationTime(ms / 1000.0);
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["move_ms"] = moveMs / n;
    state.counters["frame_share"] = moveMs / n / kFrameMs;
}
BENCHMARK(composerCaretMove)
    ->ArgNames({"chars", "markers", "pairs"})
    ->Args({2000, 50, 100})
    ->Args({10000, 200, 400})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A new width: every line of the body is laid out again (a long paragraph in stretches, each
// reading on a little past its end), as on each step of a window's resize.
void composerNewWidth(benchmark::State &state)
{
    ComposerField composer(state);
    zeph::RichTextFieldBasic *field = composer.field;

    double layoutMs = 0;
    double laidOut = 0;
    int step = 0;
    for (auto _ : state) {
        const qsizetype laidOutBefore = field->layoutCounts().characters;
        const auto start = Clock::now();
        field->resize(400 + (++step % 2), field->height());
        benchmark::DoNotOptimize(field->lineCount());
        const double ms = msSince(start);
        laidOut += double(field->layoutCounts().characters - laidOutBefore);
        layoutMs += ms;
        state.SetIterationTime(ms / 1000.0);
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["layout_ms"] = layoutMs / n;
    state.counters["laid_out_chars"] = laidOut / n;
}
BENCHMARK(composerNewWidth)
    ->ArgNames({"chars", "markers", "pairs"})
    ->Args({10000, 200, 400})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same keystroke split into the layout's own steps on the edited text: parse, render to
// spans, and one label lookup per chip.
void composerKeystrokePhases(benchmark::State &state)
{
    const int markers = int(state.range(1));
    const QString body = composerBody(int(state.range(0)), markers, int(state.range(2)));
    const int middle = middleOffset(body);
    Users users(markers);

    double parseMs = 0;
    double renderMs = 0;
    double chipMs = 0;
    QString text = body;
    for (auto _ : state) {
        if (text.size() - body.size() >= 64) {
            text = body;
        }
        text.insert(middle, u'x');
        auto start = Clock::now();
        const auto nodes = zeph::MarkdownService::instance().praseContent(text);
        const double parse = msSince(start);
        start = Clock::now();
        const zeph::SpanTree tree = zeph::MarkdownTextSpanBuilder(true).build(text, nodes);
        const double render = msSince(start);
        start = Clock::now();
        int chips = 0;
        for (const zeph::InlineSpan &span : tree.spans) {
            if (span.kind == zeph::InlineSpan::Kind::chip) {
                benchmark::DoNotOptimize(zeph::MentionText::label(span.mentionId));
                ++chips;
            }
        }
        const double chip = msSince(start);
        if (chips != markers) {
            state.SkipWithError("the body's markers did not all become chips");
            break;
        }
        parseMs += parse;
        renderMs += render;
        chipMs += chip;
        state.SetIterationTime((parse + render + chip) / 1000.0);
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["parse_ms"] = parseMs / n;
    state.counters["render_ms"] = renderMs / n;
    state.counters["chip_lookup_ms"] = chipMs / n;
}
BENCHMARK(composerKeystrokePhases)
    ->ArgNames({"chars", "markers", "pairs"})
    ->Args({2000, 50, 100})
    ->Args({10000, 200, 400})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The spans of a keystroke's text in paragraphs of about 400 characters as the controller makes
// them (the edited paragraph parsed again, the others kept), beside one parse of the whole text
// in the same run (`whole_parse_ms`).
void composerSpansInParagraphs(benchmark::State &state)
{
    const int markers = int(state.range(1));
    const QString body = inParagraphs(composerBody(int(state.range(0)), markers, int(state.range(2))), 400);
    const int middle = middleOffset(body);
    Users users(markers);
    zeph::RichEditingController controller;
    controller.setValue({body, zeph::TextSelection::collapsed(middle), {}});
    benchmark::DoNotOptimize(controller.buildTextSpan().spans.size());

    double keptMs = 0;
    double wholeMs = 0;
    QString text = body;
    for (auto _ : state) {
        if (text.size() - body.size() >= 64) {
            text = body;
        }
        text.insert(middle, u'x');
        controller.setValue({text, zeph::TextSelection::collapsed(middle + 1), {}});
        auto start = Clock::now();
        benchmark::DoNotOptimize(controller.buildTextSpan().spans.size());
        const double kept = msSince(start);
        start = Clock::now();
        benchmark::DoNotOptimize(zeph::MarkdownTextSpanBuilder(true).parseAndBuild(text).spans.size());
        const double whole = msSince(start);
        keptMs += kept;
        wholeMs += whole;
        state.SetIterationTime(kept / 1000.0);
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["spans_ms"] = keptMs / n;
    state.counters["whole_parse_ms"] = wholeMs / n;
}
BENCHMARK(composerSpansInParagraphs)
    ->ArgNames({"chars", "markers", "pairs"})
    ->Args({10000, 200, 400})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
