#include "data/models/message.h"
#include "ui/pages/chat/messages/message_decoration/message_text_block.h"

#include <benchmark/benchmark.h>

// A timeline row's text at 2,000 characters, the longest body a member can send: parse, runs
// and layout from a cold cache (a row seen for the first time), and the cached lookup every
// paint, hit test and height query makes. One frame is 16 ms.

namespace {

using namespace zeph;

QString repeatTo(const QString &piece, int length)
{
    QString text;
    while (text.size() < length) {
        text += piece;
    }
    text.truncate(length);
    return text;
}

QString body(int which)
{
    switch (which) {
    case 0: return repeatTo(QStringLiteral("**b** *i* ~~s~~ <u>u<u> ***bi*** "), 2000);        // dense marks
    case 1: return repeatTo(QStringLiteral("see https://example.com/p?q=1 and x@y.com "), 2000); // many links
    case 2: return repeatTo(QStringLiteral("a."), 2000);                                         // "a.a.a…"
    case 3: return repeatTo(QStringLiteral("www.a"), 2000);                                      // long "www." runs
    default: return repeatTo(QStringLiteral("(met)u1(met) 你好 (met)All(met) "), 2000);         // mention chips
    }
}

const char *const kNames[] = {"dense marks", "many links", "a.a.a", "www. runs", "mentions"};

Message textMessageOf(const QString &content, const QString &id)
{
    TextMessage m;
    m.id = id;
    m.content = content;
    m.state = MessageStatus::success;
    return Message(m);
}

void coldParseSpansLayout(benchmark::State &state)
{
    const Message m = textMessageOf(body(int(state.range(0))), QStringLiteral("bench"));
    state.SetLabel(kNames[state.range(0)]);
    for (auto _ : state) {
        MarkdownBodyWrapper::clearCache();
        benchmark::DoNotOptimize(MarkdownBodyWrapper::layoutFor(m, 600));
    }
}
BENCHMARK(coldParseSpansLayout)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void cachedLayout(benchmark::State &state)
{
    const Message m = textMessageOf(body(int(state.range(0))), QStringLiteral("bench"));
    state.SetLabel(kNames[state.range(0)]);
    MarkdownBodyWrapper::clearCache();
    benchmark::DoNotOptimize(MarkdownBodyWrapper::layoutFor(m, 600));
    for (auto _ : state) {
        benchmark::DoNotOptimize(MarkdownBodyWrapper::layoutFor(m, 600));
    }
}
BENCHMARK(cachedLayout)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// A width change (window resize) re-lays the cached text without parsing again.
void relayoutAtNewWidth(benchmark::State &state)
{
    const Message m = textMessageOf(body(int(state.range(0))), QStringLiteral("bench"));
    state.SetLabel(kNames[state.range(0)]);
    MarkdownBodyWrapper::clearCache();
    int width = 400;
    for (auto _ : state) {
        width = width == 400 ? 401 : 400;
        benchmark::DoNotOptimize(MarkdownBodyWrapper::layOut(MarkdownBodyWrapper::textFor(m), width));
    }
}
BENCHMARK(relayoutAtNewWidth)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
