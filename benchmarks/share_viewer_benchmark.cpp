// The share viewer's video on the UI thread: one watched frame taken from the engine's frame sink
// and painted, fitted into the viewer (504 × 284 in the voice channel view, 1920 × 1080 in full
// screen), for 720p and 1080p frames; and resident memory over 20,000 watched frames.

#include "process_memory.h"
#include "share_rtc/rtc_engine.h"
#include "ui/pages/area/screen_share/share_video_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

QImage frameOf(QSize size, int shade)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(shade % 256, 80, 160));
    QPainter painter(&image);
    painter.fillRect(QRect(size.width() / 10, size.height() / 10, size.width() / 2, size.height() / 3), Qt::white);
    return image;
}

// Frames as the engine hands them over: each a fresh picture (a copy, as a decode would make).
void presentFresh(share_rtc::FrameSink &sink, const QImage &base)
{
    QImage copy = base.copy();
    sink.present(copy);
}

void BM_PaintWatchedFrame(benchmark::State &state)
{
    const QSize frame = state.range(0) == 1080 ? QSize(1920, 1080) : QSize(1280, 720);
    const QSize view = state.range(1) == 1 ? QSize(1920, 1080) : QSize(504, 284);
    auto sink = std::make_shared<share_rtc::FrameSink>();
    zeph::ShareVideoView video(sink);
    video.resize(view);
    video.show();
    QCoreApplication::processEvents();
    const QImage frames[2] = {frameOf(frame, 10), frameOf(frame, 200)};
    int i = 0;
    qint64 uiNanos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sink->present(frames[i++ % 2].copy()); // the decode, off the UI thread in the engine
        state.ResumeTiming();
        QElapsedTimer ui;
        ui.start();
        QCoreApplication::sendPostedEvents(sink.get()); // frameArrived: the latest is taken
        video.repaint();
        uiNanos += ui.nsecsElapsed();
    }
    state.counters["ui_ms_per_frame"] = double(uiNanos) / 1e6 / double(state.iterations());
    state.counters["painted"] = double(video.framesPainted());
}
BENCHMARK(BM_PaintWatchedFrame)->ArgsProduct({{720, 1080}, {0, 1}})->ArgNames({"frame", "full"})->Unit(benchmark::kMillisecond);

void BM_ResidentMemoryOverWatchedFrames(benchmark::State &state)
{
    for (auto _ : state) {
        auto sink = std::make_shared<share_rtc::FrameSink>();
        zeph::ShareVideoView video(sink);
        video.resize(504, 284);
        video.show();
        QCoreApplication::processEvents();
        const QImage base = frameOf(QSize(1280, 720), 90);
        qint64 after1000 = 0;
        for (int n = 1; n <= 20000; ++n) {
            presentFresh(*sink, base);
            QCoreApplication::sendPostedEvents(sink.get());
            video.repaint();
            if (n == 1000) {
                malloc_trim(0);
                after1000 = bench::statusKiB("VmRSS:");
            }
        }
        malloc_trim(0);
        const qint64 after20000 = bench::statusKiB("VmRSS:");
        state.counters["rss_after_1000_KiB"] = double(after1000);
        state.counters["rss_after_20000_KiB"] = double(after20000);
        state.counters["growth_KiB"] = double(after20000 - after1000);
        state.counters["painted"] = double(video.framesPainted());
    }
}
BENCHMARK(BM_ResidentMemoryOverWatchedFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
