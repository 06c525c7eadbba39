#include "data/models/mention_tools.h"
#include "etc/markdown/markdown_service.h"

#include <benchmark/benchmark.h>

namespace {

// The hardest message a user can send (2,000 characters): marker runs that never pair,
// "a.a.a…" host-like runs, bare and schemed URLs, e-mail look-alikes and mention markers.
QString worstCaseMessage(int length)
{
    static const QStringList kPieces{"*", "**", "~~", "~", "<u>", "(met)", "a.a.a.a.a.a.", "www.", "http://x_y.",
                                     "https://a-b.", "x@y", ".com", "foo.cn/", "_", "(", " ", "a"};
    QString text;
    int i = 0;
    while (text.size() < length) {
        text += kPieces[(i * 7 + i / 5) % kPieces.size()];
        ++i;
    }
    text.truncate(length);
    return text;
}

void parseAndFlattenWorstCase(benchmark::State &state)
{
    const QString text = worstCaseMessage(int(state.range(0)));
    for (auto _ : state) {
        const auto nodes = zeph::MarkdownService::instance().praseContent(text);
        benchmark::DoNotOptimize(zeph::TextBuilder().build(nodes));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(parseAndFlattenWorstCase)->DenseRange(500, 2000, 500)->Complexity(benchmark::oN);

// One long "a.a.a…" run: every start position sees the whole run.
void parseDottedRun(benchmark::State &state)
{
    QString text;
    while (text.size() < state.range(0))
        text += QStringLiteral("a.");
    for (auto _ : state)
        benchmark::DoNotOptimize(zeph::MarkdownService::instance().praseContent(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(parseDottedRun)->DenseRange(500, 2000, 500)->Complexity(benchmark::oN);

// Mention extraction and translation of a message full of markers.
void mentionList(benchmark::State &state)
{
    QString text;
    while (text.size() < state.range(0))
        text += QStringLiteral("(met)u1(met)(met)");
    for (auto _ : state)
        benchmark::DoNotOptimize(zeph::MentionTools::mentionList(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(mentionList)->DenseRange(500, 2000, 500)->Complexity(benchmark::oN);

} // namespace
