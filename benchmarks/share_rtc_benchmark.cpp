// The stand-in share engine on a private Xvfb (1920×1080): frames delivered per second at
// 480p/720p/1080p × 15/30/60 fps to a watcher in this process and to one over the room server,
// with the drops on both sides and the UI thread's CPU time per frame; resident memory over
// 50,000 frames; a listing of 20 windows; resident memory over 50 listings of changing windows.
// Its own program: it needs an X display before the Qt application exists.
#include "input_hook/testing/private_x_server.h"
#include "process_memory.h"
#include "rtc_standin/room_server.h"
#include "share_rtc/rtc_engine.h"
#include "share_rtc/share_token.h"
#include "share_rtc/share_test_control.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

using namespace share_rtc;

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

void runFor(int ms)
{
    // A real event loop: it sleeps between events, so the UI thread's CPU time stays the work's.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

template <typename Condition>
bool runUntil(Condition condition, int ms = 10000)
{
    QDeadlineTimer deadline(ms);
    QCoreApplication::processEvents();
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

/// A window with changing content, so every frame is a new picture.
class BusyWindow : public QRasterWindow {
public:
    explicit BusyWindow(const QString &title, QSize size)
    {
        setTitle(title);
        resize(size);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            ++m_step;
            update();
        });
        m_timer.start(50);
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), QColor::fromHsv(m_step * 3 % 360, 120, 200));
        painter.fillRect(m_step * 9 % std::max(1, width()), 0, 40, height(), Qt::white);
    }

private:
    QTimer m_timer;
    int m_step = 0;
};

/// The room server on a thread of its own, as the test service runs it in another process.
struct RelayHost {
    QThread thread;
    QObject context;  // lives on the thread: what the blocking calls run on
    rtc_standin::RoomServer *rooms = nullptr;
    RelayHost()
    {
        context.moveToThread(&thread);
        thread.start();
        QMetaObject::invokeMethod(
            &context, [this] { rooms = new rtc_standin::RoomServer; rooms->listen(); }, Qt::BlockingQueuedConnection);
    }
    ~RelayHost()
    {
        QMetaObject::invokeMethod(&context, [this] { delete rooms; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    QString sign(qint64 uid, const QString &room)
    {
        QString out;
        QMetaObject::invokeMethod(&context, [&] { out = rooms->issueSignature(kRelayAppId, QString::number(uid), room); }, Qt::BlockingQueuedConnection);
        return out;
    }
};

RelayHost &relayHost()
{
    static RelayHost host;
    return host;
}

std::shared_ptr<RtcEngine> joinedEngine(const QString &token, const QString &channel, qint64 uid)
{
    std::shared_ptr<RtcEngine> engine = createAgoraRtcEngine();
    engine->initialize({}).waitForFinished();
    QFuture<void> joining = engine->joinChannel(token, channel, uid, {});
    runUntil([&joining] { return joining.isFinished(); });
    joining.waitForFinished();
    return engine;
}

constexpr qint64 kDisplay = qint64(1) << 32;

/// args: height (480, 720, 1080), fps, relayed (0/1). One 3 s share of the whole display.
void BM_ShareDelivery(benchmark::State &state)
{
    const int height = int(state.range(0));
    const int fps = int(state.range(1));
    const bool relayed = state.range(2) != 0;
    const SIZE dimensions = height == 480 ? SIZE{720, 480} : height == 720 ? SIZE{1280, 720} : SIZE{1920, 1080};
    BusyWindow busy(QStringLiteral("busy"), QSize(1920, 1080));
    static int round = 0;
    const QString channel = QStringLiteral("bench-%1").arg(++round);
    setRelayServer(relayed ? relayHost().rooms->url() : QUrl());
    const auto token = [&](bool send, qint64 uid) { return makeShareToken(send, relayed ? relayHost().sign(uid, channel) : QString()); };
    for (auto _ : state) {
        std::shared_ptr<RtcEngine> sharer = joinedEngine(token(true, 1), channel, 1);
        std::shared_ptr<RtcEngine> watcher = joinedEngine(token(false, 2), channel, 2);
        std::shared_ptr<FrameSink> view = watcher->createRemoteVideoView(1, {channel, 2});
        ScreenCaptureParameters params;
        params.dimensions = dimensions;
        params.frameRate = fps;
        sharer->startScreenCaptureByDisplayId(kDisplay, {}, params).waitForFinished();
        runUntil([&view] { return view->frameCount() > 0; });
        const quint64 shownBefore = view->frameCount();
        const auto sentBefore = test_control::frameCounters(sharer.get());
        const double cpuBefore = threadCpuMs();
        const qint64 engineUiBefore = sentBefore.uiNanos + test_control::frameCounters(watcher.get()).uiNanos;
        QElapsedTimer wall;
        wall.start();
        runFor(3000);
        const double seconds = double(wall.elapsed()) / 1000.0;
        const double cpu = threadCpuMs() - cpuBefore;
        const auto sent = test_control::frameCounters(sharer.get());
        const auto received = test_control::frameCounters(watcher.get());
        const double captured = double(sent.captured - sentBefore.captured);
        state.counters["delivered_fps"] = double(view->frameCount() - shownBefore) / seconds;
        state.counters["sent_fps"] = double(sent.sent - sentBefore.sent) / seconds;
        state.counters["sender_dropped"] = double(sent.dropped - sentBefore.dropped);
        state.counters["watcher_dropped"] = double(received.receiveDropped);
        // The engines' own frame work on the UI thread (grab, hand-over, showing), and all the UI
        // thread's CPU time (the busy window's painting and the event loop included).
        const double engineUiMs = double(sent.uiNanos + received.uiNanos - engineUiBefore) / 1e6;
        state.counters["ui_ms_per_frame"] = captured > 0 ? engineUiMs / captured : 0;
        state.counters["ui_thread_cpu_ms_per_frame"] = captured > 0 ? cpu / captured : 0;
        state.counters["frame_width"] = view->latestImage().width();
        sharer->stopScreenCapture().waitForFinished();
    }
    setRelayServer(QUrl());
}
BENCHMARK(BM_ShareDelivery)
    ->ArgNames({"height", "fps", "relayed"})
    ->ArgsProduct({{480, 720, 1080}, {15, 30, 60}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// Resident memory after 1,000 and after 50,000 frames of a window share (720p box), each frame
/// captured, encoded, carried and decoded before the next (SHARE_BENCH_FRAMES to change the total).
void BM_ShareMemoryOverFrames(benchmark::State &state)
{
    const int total = qEnvironmentVariableIsSet("SHARE_BENCH_FRAMES") ? qEnvironmentVariableIntValue("SHARE_BENCH_FRAMES") : 50000;
    BusyWindow window(QStringLiteral("small share"), QSize(320, 180));
    runUntil([&window] { return window.isExposed(); });
    setRelayServer(QUrl());
    for (auto _ : state) {
        std::shared_ptr<RtcEngine> sharer = joinedEngine(makeShareToken(true, {}), QStringLiteral("memory"), 1);
        std::shared_ptr<RtcEngine> watcher = joinedEngine(makeShareToken(false, {}), QStringLiteral("memory"), 2);
        std::shared_ptr<FrameSink> view = watcher->createRemoteVideoView(1, {QStringLiteral("memory"), 2});
        ScreenCaptureParameters params;
        params.dimensions = {1280, 720};
        params.frameRate = 1;
        sharer->startScreenCaptureByWindowId(qint64(window.winId()), {}, params).waitForFinished();
        qint64 rssAt1000 = 0;
        // The capture's own first frame first, so each frame below finds the encoder idle.
        runUntil([&view] { return view->frameCount() > 0; });
        for (int i = 1; i <= total; ++i) {
            const quint64 shown = view->frameCount();
            test_control::captureNow(sharer.get());
            if (!runUntil([&] { return view->frameCount() > shown; }, 2000)) {
                state.SkipWithError("a frame was not shown");
                break;
            }
            if (i == std::min(1000, total)) {
                rssAt1000 = bench::statusKiB("VmRSS:");
            }
        }
        const qint64 rssAtEnd = bench::statusKiB("VmRSS:");
        state.counters["rss_after_1000_MiB"] = double(rssAt1000) / 1024.0;
        state.counters["rss_after_all_MiB"] = double(rssAtEnd) / 1024.0;
        state.counters["growth_MiB"] = double(rssAtEnd - rssAt1000) / 1024.0;
        state.counters["frames_shown"] = double(view->frameCount());
        const auto counters = test_control::frameCounters(sharer.get());
        state.counters["captured"] = double(counters.captured);
        state.counters["sent"] = double(counters.sent);
        state.counters["watcher_received"] = double(test_control::frameCounters(watcher.get()).received);
        sharer->stopScreenCapture().waitForFinished();
    }
}
BENCHMARK(BM_ShareMemoryOverFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

/// One listing with 20 titled windows open (thumbnails and icons of each).
void BM_ListingOf20Windows(benchmark::State &state)
{
    std::vector<std::unique_ptr<BusyWindow>> windows;
    for (int i = 0; i < 20; ++i) {
        windows.push_back(std::make_unique<BusyWindow>(QStringLiteral("窗口 %1").arg(i), QSize(400 + i * 10, 300)));
    }
    runUntil([&windows] { return std::all_of(windows.begin(), windows.end(), [](const auto &w) { return w->isExposed(); }); });
    std::shared_ptr<RtcEngine> engine = createAgoraRtcEngine();
    engine->initialize({}).waitForFinished();
    int listed = 0;
    for (auto _ : state) {
        QFuture<QList<ScreenCaptureSourceInfo>> listing = engine->getScreenCaptureSources({1145, 640}, {50, 50}, true);
        listing.waitForFinished();
        listed = int(listing.result().size());
    }
    state.counters["sources"] = listed;
}
BENCHMARK(BM_ListingOf20Windows)->Unit(benchmark::kMillisecond)->Iterations(10);

/// Resident memory over 50 listings, the windows replaced by new ones (new ids and titles) each time.
void BM_ListingMemoryWithChangingWindows(benchmark::State &state)
{
    std::shared_ptr<RtcEngine> engine = createAgoraRtcEngine();
    engine->initialize({}).waitForFinished();
    for (auto _ : state) {
        qint64 rssAfterFirst = 0;
        for (int round = 0; round < 50; ++round) {
            std::vector<std::unique_ptr<BusyWindow>> windows;
            for (int i = 0; i < 10; ++i) {
                windows.push_back(std::make_unique<BusyWindow>(QStringLiteral("轮 %1 窗口 %2").arg(round).arg(i), QSize(300, 200)));
            }
            runUntil([&windows] { return std::all_of(windows.begin(), windows.end(), [](const auto &w) { return w->isExposed(); }); });
            QFuture<QList<ScreenCaptureSourceInfo>> listing = engine->getScreenCaptureSources({1145, 640}, {50, 50}, true);
            listing.waitForFinished();
            benchmark::DoNotOptimize(listing.result().size());
            windows.clear();
            runFor(20);
            if (round == 4) {
                rssAfterFirst = bench::statusKiB("VmRSS:");
            }
        }
        const qint64 rssAtEnd = bench::statusKiB("VmRSS:");
        state.counters["rss_after_5_MiB"] = double(rssAfterFirst) / 1024.0;
        state.counters["rss_after_50_MiB"] = double(rssAtEnd) / 1024.0;
        state.counters["growth_MiB"] = double(rssAtEnd - rssAfterFirst) / 1024.0;
    }
}
BENCHMARK(BM_ListingMemoryWithChangingWindows)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    input_hook::testing::PrivateXServer x(1920, 1080);
    if (!x.isRunning()) {
        fprintf(stderr, "share_rtc_benchmarks: Xvfb did not start\n");
        return 1;
    }
    qputenv("DISPLAY", x.displayName().toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
