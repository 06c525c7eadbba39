// The message timeline over long histories: opening a conversation to its first page on
// screen (stand-in engine), paging in at the start and the end of the history, the window
// merge and replace from 100 to 100,000 messages, scroll frames of the real list with the
// row widgets and resident memory they keep, and a pushed message until its row has painted.

#include "data/data/session_context.h"
#include "data/sdk/repository/im_io.h"
#include "data/sdk/repository/im_repository.h"
#include "env_service/env_table.h"
#include "event_wait.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "process_memory.h"
#include "support/engine_control.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/messages/list_layout/message_stack.h"
#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QScrollBar>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <nlohmann/json.hpp>

namespace {

using namespace zeph;
using EngineJson = nlohmann::json;

// Resident memory after handing freed heap back to the system, so what earlier benchmarks
// freed does not hide (or pose as) what this one keeps.
qint64 residentBytes()
{
    malloc_trim(0);
    return bench::statusKiB("VmRSS:") * 1024;
}

// Heap bytes in use: exact, whatever the allocator keeps cached.
qint64 heapInUse()
{
    return qint64(mallinfo2().uordblks);
}

struct MemoryMark {
    qint64 heap = heapInUse();
    qint64 resident = residentBytes();
};

void timelineSpin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

std::string library()
{
    return (QCoreApplication::applicationDirPath() + QStringLiteral("/libcorvane.so")).toStdString();
}

EngineJson timelineControl(const EngineJson &command)
{
    return test_support::engineControl(library(), command);
}

// The stand-in engine with one channel of `count` messages; seeded once per size.
void seedEngine(int count)
{
    static int seeded = -1;
    if (seeded == count) {
        return;
    }
    env_service::EnvTable::instance().resetForTest({}, QCoreApplication::applicationFilePath());
    env_service::EnvTable::instance().ensureSync();
    IM &im = IM::instance();
    timelineControl({{"op", "reset"}});
    auto starting = im.init();
    bench::runUntil([&] { return im.databaseReady(); }, 10'000);
    qint64 clock = (QDateTime::currentMSecsSinceEpoch() - 86400000LL * 30) * 1000;
    for (int done = 0; done < count;) {
        EngineJson batch = EngineJson::array();
        for (int i = 0; i < 5000 && done < count; ++i, ++done) {
            batch.push_back(EngineJson::array({"", nullptr, "u2", nullptr, false, nullptr, false, EngineJson::array(), "area-1", "bench",
                                         "TEXT", "ReceiveSuccess", nullptr, clock += 1000,
                                         EngineJson::array({nullptr, "message " + std::to_string(done)}), nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, EngineJson::array(), nullptr, nullptr}));
        }
        timelineControl({{"op", "seed"}, {"messages", batch}});
    }
    seeded = count;
}

// The seeded conversation opened in a list on screen, as the chat page opens it.
struct OpenConversation {
    OpenConversation()
    {
        bloc.add(ChattingInitial{});
        list.emplace(bloc);
        list->resize(480, 720);
        list->show();
        bloc.add(ChattingCreate{QStringLiteral("bench"), QStringLiteral("area-1")});
    }
    /// Waits (at most 10 s) for the first page's rows.
    [[nodiscard]] bool shown() { return bench::runUntil([&] { return list->stack() != nullptr; }, 10'000); }

    ChattingBloc bloc{QStringLiteral("chat_page"), SessionContext::application()};
    std::optional<MessageList> list; ///< made once the holder has its initial event, as the page does
};

void BM_TimelineOpenToFirstPageOnScreen(benchmark::State &state)
{
    seedEngine(int(state.range(0)));
    for (auto _ : state) {
        OpenConversation open;
        if (!open.shown()) {
            state.SkipWithError("the first page never came");
            return;
        }
    }
}
BENCHMARK(BM_TimelineOpenToFirstPageOnScreen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One 50-message page read above an anchor at the start and at the end of the history.
void BM_TimelinePageIn(benchmark::State &state)
{
    seedEngine(100000);
    auto &repository = ImRepository::instance();
    std::optional<Message> newest;
    auto latest = [&]() -> QCoro::Task<> { newest = co_await repository.getLatestMessage(QStringLiteral("bench"), {}); };
    auto started = latest();
    bench::runUntil([&] { return newest.has_value(); }, 10'000);
    QString anchor = newest->id();
    if (state.range(0) == 0) {
        // Near the start: the 60th message of the history.
        std::optional<QList<Message>> page;
        auto walk = [&]() -> QCoro::Task<> {
            page = co_await repository.getMessagesByAnchor(QStringLiteral("bench"), QStringLiteral("first-bench"), {}, 60);
        };
        auto running = walk();
        bench::runUntil([&] { return page.has_value(); }, 10'000);
        anchor = page->last().id();
    }
    for (auto _ : state) {
        std::optional<QList<Message>> page;
        auto read = [&]() -> QCoro::Task<> {
            page = co_await repository.getMessagesByAnchor(QStringLiteral("bench"), anchor, {}, -50);
        };
        auto running = read();
        bench::runUntil([&] { return page.has_value(); }, 10'000);
        benchmark::DoNotOptimize(page->size());
    }
    state.SetLabel(state.range(0) == 0 ? "at the start" : "at the end");
}
BENCHMARK(BM_TimelinePageIn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

QList<Message> texts(int count, int from = 0)
{
    QList<Message> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        TextMessage m;
        m.id = QStringLiteral("m%1").arg(from + i);
        m.content = QStringLiteral("message %1").arg(from + i);
        m.state = MessageStatus::success;
        m.timestamp = (1700000000000LL + (from + i) * 60000LL) * 1000;
        m.refresh = 1;
        out.append(Message(m));
    }
    return out;
}

ChattingState windowOf(int count)
{
    ChattingState state = ChattingState{}.withMessages(texts(count));
    state.sessionId = QStringLiteral("bench");
    state.pending = false;
    state.anchorMessageStartId = state.messages()[std::max(0, count - 16)].id();
    state.anchorMessageEndId = state.messages().last().id();
    return state;
}

// An arrival appended to the window (one copy), and a changed record replaced in it.
void BM_TimelineMergeAndReplace(benchmark::State &state)
{
    const ChattingState window = windowOf(int(state.range(0)));
    const Message arrival = texts(1, int(state.range(0))).first();
    TextMessage changed = *window.messages()[window.messages().size() / 2].as<TextMessage>();
    changed.refresh = 2;
    const Message replaced(changed);
    for (auto _ : state) {
        QList<Message> merged = window.messages();
        merged.append(arrival);
        ChattingState next = window.withMessages(std::move(merged));
        benchmark::DoNotOptimize(next == window);
        ChattingState again = window.replaceMessage(replaced);
        benchmark::DoNotOptimize(again == window);
    }
}
BENCHMARK(BM_TimelineMergeAndReplace)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The UI thread's own time on a processor: on a busy machine a frame's wall time is mostly
// waiting for one, so two trees compare by this.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Counts the paints of row widgets.
class RowPaints final : public QObject {
public:
    qint64 count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        count += event->type() == QEvent::Paint && qobject_cast<MessageRow *>(watched) != nullptr ? 1 : 0;
        return false;
    }
};

// Scroll frames on the list: each iteration scrolls one wheel step and lays out (and with
// `painted`, also paints what that dirtied, as the next pass of the event loop does). Reports
// the worst frame, the row widgets alive, and memory (heap in use and resident, both against the
// mark before the window was built): the records per message, after the first screen, and
// after scrolling through the whole window. With WENDRO_SCROLL_FRAMES=N every run scrolls N
// frames (a worst frame compares only over equal counts) and skips that walk, which takes
// minutes at 100,000 messages on a busy machine: for comparing two trees' frames.
int fixedFrameCount() { return qEnvironmentVariableIntValue("WENDRO_SCROLL_FRAMES"); }

void fixedFrames(benchmark::internal::Benchmark *b)
{
    if (fixedFrameCount() > 0) {
        b->Iterations(fixedFrameCount());
    }
}

void scrollFrames(benchmark::State &state, bool painted)
{
    const int count = int(state.range(0));
    const MemoryMark before;
    ChattingBloc bloc(QStringLiteral("bench"), SessionContext::application(), windowOf(count));
    const MemoryMark records;
    MessageList list(bloc);
    list.resize(480, 720);
    list.show();
    timelineSpin(10);
    MessagesScrollView *view = list.stack()->view();
    const MemoryMark firstScreen;
    const int firstWidgets = view->rowWidgetCount();
    QScrollBar *bar = view->verticalScrollBar();
    qint64 worstNs = 0;
    qint64 totalNs = 0;
    qint64 frames = 0;
    RowPaints paints;
    if (painted) {
        QCoreApplication::processEvents();
        QCoreApplication::instance()->installEventFilter(&paints);
    }
    qint64 worstCpuNs = 0;
    qint64 totalCpuNs = 0;
    for (auto _ : state) {
        QElapsedTimer frame;
        const qint64 cpuStart = threadCpuNs();
        frame.start();
        bar->setValue(bar->value() > bar->minimum() ? bar->value() - 120 : bar->maximum());
        if (painted) {
            QCoreApplication::processEvents();
        }
        const qint64 ns = frame.nsecsElapsed();
        const qint64 cpuNs = threadCpuNs() - cpuStart;
        worstNs = std::max(worstNs, ns);
        totalNs += ns;
        worstCpuNs = std::max(worstCpuNs, cpuNs);
        totalCpuNs += cpuNs;
        ++frames;
    }
    QCoreApplication::instance()->removeEventFilter(&paints);
    // Through the whole window, a viewport at a time.
    bar->setValue(bar->maximum());
    while (fixedFrameCount() == 0 && bar->value() > bar->minimum()) {
        bar->setValue(bar->value() - view->viewport()->height());
        // As in the running app, the read marks the rows report are handled between frames
        // rather than piling up in the holder's queue.
        QCoreApplication::processEvents();
    }
    timelineSpin(20);
    const MemoryMark afterAll;
    const auto kib = [](qint64 bytes) { return double(bytes) / 1024.0; };
    state.counters["mean_frame_us"] = frames > 0 ? double(totalNs) / double(frames) / 1000.0 : 0;
    state.counters["worst_frame_us"] = double(worstNs) / 1000.0;
    state.counters["mean_frame_cpu_us"] = frames > 0 ? double(totalCpuNs) / double(frames) / 1000.0 : 0;
    state.counters["worst_frame_cpu_us"] = double(worstCpuNs) / 1000.0;
    if (painted) {
        state.counters["row_paints_per_frame"] = frames > 0 ? double(paints.count) / double(frames) : 0;
    }
    state.counters["row_widgets_first_screen"] = firstWidgets;
    state.counters["row_widgets_after_all"] = view->rowWidgetCount();
    // Heights kept by message id: bounded, however much of the history was scrolled past.
    state.counters["cached_heights_after_all"] = view->cachedHeightCount();
    state.counters["record_bytes_per_message"] = double(records.heap - before.heap) / count;
    state.counters["heap_kib_first_screen"] = kib(firstScreen.heap - before.heap);
    state.counters["heap_kib_after_all"] = kib(afterAll.heap - before.heap);
    // What the list keeps per row of the window (row index by id, heights, offsets).
    state.counters["view_bytes_per_message_first_screen"] = double(firstScreen.heap - records.heap) / count;
    state.counters["view_bytes_per_message_after_all"] = double(afterAll.heap - firstScreen.heap) / count;
    state.counters["rss_kib_first_screen"] = kib(firstScreen.resident - before.resident);
    state.counters["rss_kib_after_all"] = kib(afterAll.resident - before.resident);
}
void BM_TimelineScrollFrame(benchmark::State &state) { scrollFrames(state, false); }
BENCHMARK(BM_TimelineScrollFrame)->Arg(10000)->Arg(100000)->Apply(fixedFrames)->Unit(benchmark::kMicrosecond);

// The same frames with their paint: the rows bound for a frame paint before the next one.
void BM_TimelineScrollFramePainted(benchmark::State &state) { scrollFrames(state, true); }
BENCHMARK(BM_TimelineScrollFramePainted)->Arg(10000)->Arg(100000)->Apply(fixedFrames)->Unit(benchmark::kMicrosecond);

// Notes when a row showing a text begins to paint.
class PaintWatch final : public QObject {
public:
    QString text;
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted && !text.isEmpty()) {
            if (auto *row = qobject_cast<MessageRow *>(watched)) {
                const auto *message = row->message() ? row->message()->as<TextMessage>() : nullptr;
                painted = message && message->content == text;
            }
        }
        return false;
    }
};

// A message pushed to the engine (as the event channel hands it over) until the row showing it
// paints in the open conversation, scrolled to its newest message.
void BM_TimelinePushToPaintedRow(benchmark::State &state)
{
    seedEngine(10000);
    OpenConversation open;
    if (!open.shown()) {
        state.SkipWithError("the first page never came");
        return;
    }
    timelineSpin(50);
    PaintWatch watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    IM &im = IM::instance();
    int sequence = 0;
    qint64 worstNs = 0;
    for (auto _ : state) {
        watch.text = QStringLiteral("pushed %1").arg(++sequence);
        watch.painted = false;
        const QString packet = QStringLiteral(R"({"senderId":"u2","channelId":"bench","areaId":"area-1","content":"%1"})")
                                   .arg(watch.text);
        QElapsedTimer clock;
        clock.start();
        auto pushed = im.sdk().processWebsocketEvent(9, packet);
        if (!bench::runUntil([&] { return watch.painted; }, 5'000, 1)) {
            state.SkipWithError("the pushed message's row never painted");
            break;
        }
        worstNs = std::max(worstNs, clock.nsecsElapsed());
    }
    QCoreApplication::instance()->removeEventFilter(&watch);
    state.counters["worst_us"] = double(worstNs) / 1000.0;
}
BENCHMARK(BM_TimelinePushToPaintedRow)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
