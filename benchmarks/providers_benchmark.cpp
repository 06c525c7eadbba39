#include "service/account/auth_data_provider.h"
#include "data/data/media_cache/image_data_provider.h"
#include "data/data/games/play_state_data_provider.h"
#include "fake_service/fake_service.h"
#include "service/download/download_service.h"
#include "service/path/path_service_for_desktop.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Cold and warm load of 300 avatars through the image cache: downloads issued, the time until
// the first picture is decoded from disk, and the time until all 300 are on disk. The warm run
// is a new provider over the files the cold run left (the next start of the client).
//
// Game matching: 300 running programs against a white list of 5,000 games, each with two
// executable entries and a window title; about a third of the programs match.

namespace {

QByteArray avatarBytes()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct LoadResult {
    double firstPaintMs = 0;
    double allMs = 0;
    int loaded = 0;
};

LoadResult loadAvatars(zeph::ImageDataProvider &images, const QStringList &urls)
{
    LoadResult result;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    int pending = urls.size();
    for (const QString &url : urls) {
        [](zeph::ImageDataProvider &provider, QString address, LoadResult *out, QElapsedTimer *timer, int *left,
           QEventLoop *waiter) -> QCoro::Task<> {
            auto task = provider.cache(zeph::ImageCacheType::avatar(), address);
            const QString path = co_await std::move(task);
            if (!path.isEmpty()) {
                if (out->loaded++ == 0) {
                    QImage decoded(path);
                    out->firstPaintMs = double(timer->nsecsElapsed()) / 1e6;
                }
            }
            if (--*left == 0) {
                waiter->quit();
            }
        }(images, url, &result, &clock, &pending, &loop);
    }
    if (pending > 0) {
        loop.exec();
    }
    result.allMs = double(clock.nsecsElapsed()) / 1e6;
    return result;
}

void BM_AvatarsColdVersusWarm(benchmark::State &state)
{
    fake_service::FakeService service;
    if (!service.listen()) {
        state.SkipWithError("cannot listen on loopback");
        return;
    }
    const QByteArray png = avatarBytes();
    int downloads = 0;
    service.route("GET", "/avatar/{id}", [&](const fake_service::RecordedRequest &) {
        ++downloads;
        fake_service::Reply reply = fake_service::Reply::text(png);
        reply.contentType = "image/png";
        return reply;
    });
    QStringList urls;
    for (int i = 0; i < 300; ++i) {
        urls.append(service.httpUrl().toString(QUrl::StripTrailingSlash) + QStringLiteral("/avatar/%1.png?sign=%2").arg(i).arg(i * 7));
    }
    zeph::AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig"));
    const bool warm = state.range(0) == 1;
    LoadResult last;
    int lastDownloads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        zeph::PathServiceForDesktop::instance().resetForTest(dir.path(), QCoreApplication::applicationFilePath());
        zeph::PathServiceForDesktop::instance().ensureSync();
        if (warm) {
            zeph::ImageDataProvider firstRun(zeph::DownloadService::instance());
            loadAvatars(firstRun, urls);
        }
        downloads = 0;
        zeph::ImageDataProvider images(zeph::DownloadService::instance());
        state.ResumeTiming();
        last = loadAvatars(images, urls);
        lastDownloads = downloads;
    }
    state.counters["downloads"] = lastDownloads;
    state.counters["loaded"] = last.loaded;
    state.counters["first_paint_ms"] = last.firstPaintMs;
    state.counters["all_ms"] = last.allMs;
    state.SetLabel(warm ? "warm (files on disk)" : "cold (empty cache)");
    zeph::AuthDataProvider::instance().clear();
    zeph::PathServiceForDesktop::instance().resetForTest();
}
BENCHMARK(BM_AvatarsColdVersusWarm)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GameMatching(benchmark::State &state)
{
    QList<zeph::GameWhiteListItem> games;
    for (int i = 0; i < 5000; ++i) {
        zeph::GameWhiteListItem game;
        game.id = QString::number(i);
        game.cnName = QStringLiteral("游戏%1").arg(i);
        game.exesLow = {QStringLiteral("game%1.exe").arg(i), QStringLiteral("steamapps/common/game%1/bin/launcher%1.exe").arg(i)};
        game.windows = {QStringLiteral("Game Window %1").arg(i)};
        games.append(game);
    }
    auto &provider = zeph::PlayStateDataProvider::instance();
    provider.setWhiteList(games);
    QList<platform::RunningProgram> programs;
    for (int i = 0; i < 300; ++i) {
        switch (i % 3) {
        case 0: programs.append({QStringLiteral("launcher%1.exe").arg(i * 16), QStringLiteral("Launcher"), true}); break;
        case 1: programs.append({QStringLiteral("tool%1.exe").arg(i), QStringLiteral("Game Window %1").arg(i * 16), true}); break;
        default: programs.append({QStringLiteral("editor_%1.exe").arg(i), QStringLiteral("Notes %1").arg(i), true}); break;
        }
    }
    int matched = 0;
    for (auto _ : state) {
        const QList<zeph::GameItem> items = provider.matchPrograms(programs);
        matched = int(std::count_if(items.begin(), items.end(), [](const zeph::GameItem &item) { return !item.id.isEmpty(); }));
        benchmark::DoNotOptimize(items);
    }
    state.counters["matched"] = matched;
    provider.setWhiteList({});
}
BENCHMARK(BM_GameMatching)->Unit(benchmark::kMillisecond);

} // namespace
