// The runner's exchange-file reader: cutting lines out of what the runner appended, and decoding
// them into events.
#include "electron_webview_runner/ipc_line_buffer.h"
#include "electron_webview_runner/webview_runner_event.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray message(int i)
{
    return QByteArrayLiteral(R"({"event_type":"URL_WILL_CHANGE","data":{"url":"https://captcha.wendro.invalid/result?ret=0&ticket=t03)")
           + QByteArray::number(i) + QByteArrayLiteral(R"("}})") + "\r\n";
}

// 1,000 messages arriving in one write, each decoded into an event.
void BM_LineReaderBurstOf1000(benchmark::State &state)
{
    QByteArray burst;
    for (int i = 0; i < 1000; ++i) {
        burst += message(i);
    }
    for (auto _ : state) {
        webview_runner::IpcLineBuffer buffer;
        int events = 0;
        for (const auto &line : buffer.feed(burst)) {
            events += webview_runner::WebviewRunnerEvent::parse(line).has_value() ? 1 : 0;
        }
        benchmark::DoNotOptimize(events);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.SetBytesProcessed(state.iterations() * burst.size());
}
BENCHMARK(BM_LineReaderBurstOf1000);

// 1 MB read in 64 KB chunks: many short lines, or one line spanning every chunk (the reader must
// not rescan what it already saw).
void BM_LineReader1MBIn64KBChunks(benchmark::State &state)
{
    const bool oneLine = state.range(0) != 0;
    QByteArray stream;
    if (oneLine) {
        stream = QByteArray(1024 * 1024 - 2, 'x') + "\r\n";
    } else {
        for (int i = 0; stream.size() < 1024 * 1024; ++i) {
            stream += message(i);
        }
    }
    constexpr qsizetype kChunk = 64 * 1024;
    for (auto _ : state) {
        webview_runner::IpcLineBuffer buffer;
        qsizetype lines = 0;
        for (qsizetype at = 0; at < stream.size(); at += kChunk) {
            lines += buffer.feed(QByteArrayView(stream).sliced(at, std::min(kChunk, stream.size() - at))).size();
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_LineReader1MBIn64KBChunks)->Arg(0)->Arg(1)->ArgName("oneLine");

} // namespace
