#include "data/data/area_voice_member_data_provider.h"
#include "data/data/channel_data_provider.h"
#include "data/data/screen_share/screen_share_service.h"
#include "data/sdk/agora/agora_base.h"
#include "data/sdk/repository/im_repository.h"
#include "etc/helpers/background_pool.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "service/account/auth_data_provider.h"
#include "share_rtc/share_test_control.h"
#include "ui/pages/area/screen_share/screen_share_dialog.h"
#include "ui/pages/area/screen_share/screen_share_sources.h"
#include "ui/pages/area/screen_share/screen_share_thumbnails.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

// The share picker: decoding one capture thumbnail, and what a share state event costs the UI
// thread in an open picker of 20 sources (and whether it decodes anything again).

namespace {

using namespace zeph;

bool screenSharePickerWaitUntil(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    while (!done() && timer.elapsed() < ms) {
        loop.processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

share_rtc::ThumbImageBuffer thumbPixels(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = qRgba(x % 256, y % 256, (x + y) % 256, 255);
        }
    }
    share_rtc::ThumbImageBuffer pixels;
    pixels.buffer = QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    pixels.length = int(pixels.buffer.size());
    pixels.width = width;
    pixels.height = height;
    return pixels;
}

// One 1145×640 thumbnail decoded and fitted to its 228×126 box (the worker's share of the work).
void BM_ShareThumbnailDecode(benchmark::State &state)
{
    const share_rtc::ThumbImageBuffer pixels = thumbPixels(1145, 640);
    for (auto _ : state) {
        QImage picture = ScreenShareThumbnails::decode(pixels, QSize(228, 126));
        benchmark::DoNotOptimize(picture);
    }
}

// An open picker of 20 sources (10 windows and 10 displays): UI-thread time of one share state
// event (the holder's publish and every section's refresh), and decodes after the first listing.
void BM_SharePickerStateEvent(benchmark::State &state)
{
    fake_service::FakeService service;
    fake_service::installDefaultRoutes(service);
    if (!service.listen()) {
        state.SkipWithError("cannot start the loopback service");
        return;
    }
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    QList<share_rtc::test_control::ScriptedSource> sources;
    QImage image(1145, 640, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    for (int i = 0; i < 20; ++i) {
        const bool window = i % 2 == 0;
        sources.append({window ? share_rtc::ScreenCaptureSourceType::screencapturesourcetypeWindow
                               : share_rtc::ScreenCaptureSourceType::screencapturesourcetypeScreen,
                        window ? 100 + i : (qint64(i + 1) << 32), QStringLiteral("source %1").arg(i), {}, image});
    }
    share_rtc::test_control::setScriptedSources(sources);
    {
        AgoraBase agora(QStringLiteral("app-1"), [] { return share_rtc::createAgoraRtcEngine(); }, [] { return QStringLiteral("10001"); });
        ScreenShareService share(agora);
        ScreenShareBloc::Parts parts;
        parts.share = &share;
        parts.server = &ScreenShareDataProvider::instance();
        parts.repository = &ImRepository::instance();
        parts.channels = &ChannelDataProvider::instance();
        parts.voiceMembers = &AreaVoiceMemberDataProvider::instance();
        parts.uid = [] { return QStringLiteral("10001"); };
        parts.nowAreaId = [] { return QString(); };
        parts.setFullScreen = [](bool) {};
        parts.keepAwake = [](bool) {};
        parts.toast = [](const QString &) {};
        ScreenShareBloc bloc(parts);
        bloc.add(ScreenShareAreaOrChannelChanged{QStringLiteral("v1"), QStringLiteral("20001"), false});
        bloc.add(ScreenShareConfigUpdate{});
        screenSharePickerWaitUntil([&] { return bloc.state().channelId == QLatin1String("v1") && !bloc.state().freeParamsList.isEmpty(); });
        bloc.add(ScreenShareSourceListUpdate{});
        screenSharePickerWaitUntil([&] { return bloc.state().sourcesState == ScreenSourcesState::screenSourcesCompleted; });
        ScreenShareDialog dialog(bloc, {}, ScreenShareDialog::kTallHeight);
        dialog.show();
        screenSharePickerWaitUntil([] { return false; }, 200);
        zeph::backgroundPool().waitForDone();
        screenSharePickerWaitUntil([] { return false; }, 50);
        const int decodesBefore = dialog.sources()->thumbnails()->decodes();

        qint64 uiNanos = 0;
        int events = 0;
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            bloc.add(ScreenShareFeedbackHiddenState{events % 2 == 0});
            QCoreApplication::sendPostedEvents();
            uiNanos += clock.nsecsElapsed();
            ++events;
        }
        state.counters["ui_ms_per_event"] = double(uiNanos) / 1e6 / std::max(events, 1);
        state.counters["decodes_per_event"] = double(dialog.sources()->thumbnails()->decodes() - decodesBefore) / std::max(events, 1);
        state.counters["first_listing_decodes"] = decodesBefore;
        bloc.closeHolder();
        screenSharePickerWaitUntil([&] { return !agora.isInitialized(); }, 2000);
    }
    share_rtc::test_control::setScriptedSources({});
    AuthDataProvider::instance().clear();
    http_api::ApiBase::resetForTest();
}

} // namespace

BENCHMARK(BM_ShareThumbnailDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharePickerStateEvent)->Unit(benchmark::kMillisecond)->Iterations(200);
