#include "downloader/downloader.h"
#include "fake_service/streaming_server.h"
#include "process_memory.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

// Memory of a download must not grow with the file: the body goes to disk chunk by chunk.
// Reported: the growth of the resident set over the run (peak minus start) in MiB, for a
// 1 MiB and a 100 MiB body served by a local streaming peer on loopback.

namespace {

QCoro::Task<> runDownload(downloader::Downloader &downloader, QString path, QString url, bool *ok, bool *done,
                          QEventLoop *loop, qint64 *sampledPeakKiB)
{
    downloader::ProgressCallback onProgress = [sampledPeakKiB](const downloader::DownloadProgress &) {
        *sampledPeakKiB = std::max(*sampledPeakKiB, bench::statusKiB("VmRSS:"));
    };
    QCoro::Task<bool> task = downloader.download(std::move(onProgress), {}, path, std::chrono::minutes(10), url);
    *ok = co_await std::move(task);
    *done = true;
    loop->quit();
}

void BM_DownloadResidentMemory(benchmark::State &state)
{
    const qint64 size = state.range(0) * 1024 * 1024;
    fake_service::StreamingServer server;
    if (!server.listen()) {
        state.SkipWithError("cannot listen on loopback");
        return;
    }
    server.setScript(QStringLiteral("/big.bin"), fake_service::StreamScript{200, size, size});
    QTemporaryDir dir;
    downloader::Downloader downloader;
    double growthMiB = 0;
    double sampledGrowthMiB = 0;
    for (auto _ : state) {
        const QString path = dir.filePath(QStringLiteral("big.bin"));
        bench::resetPeakRss();
        const qint64 startKiB = bench::statusKiB("VmRSS:");
        qint64 sampledPeakKiB = startKiB;
        bool ok = false;
        bool done = false;
        QEventLoop loop;
        runDownload(downloader, path, server.url(QStringLiteral("/big.bin")).toString(), &ok, &done, &loop, &sampledPeakKiB);
        if (!done) {
            loop.exec();
        }
        if (!ok || QFileInfo(path).size() != size) {
            state.SkipWithError("download failed");
            return;
        }
        growthMiB = std::max(growthMiB, double(bench::statusKiB("VmHWM:") - startKiB) / 1024.0);
        sampledGrowthMiB = std::max(sampledGrowthMiB, double(sampledPeakKiB - startKiB) / 1024.0);
        QFile::remove(path);
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["peak_rss_growth_MiB"] = growthMiB;
    state.counters["sampled_rss_growth_MiB"] = sampledGrowthMiB;
    state.counters["body_MiB"] = double(state.range(0));
}

} // namespace

BENCHMARK(BM_DownloadResidentMemory)->Arg(1)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
