#include "constants/emoji_data_provider.h"
#include "data/data/session_context.h"
#include "dispatcher/dispatcher.h"
#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "http_api/api_header.h"
#include "logic/bloc/mention/mention_bloc.h"
#include "logic/bloc/stickers/stickers_bloc.h"
#include "service/account/auth_data_provider.h"
#include "signed_in_service.h"
#include "ui/pages/chat/send_bar/sticker/stickers_panel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

#include <benchmark/benchmark.h>

#include <algorithm>

// The composer's mention, emoji and sticker parts: member search under typing bursts against a
// loopback service, the mentions derived from a long body on every keystroke, the emoji table,
// and building the sticker grid.

namespace {

using fake_service::Json;

void pump(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Typing "@" and four characters at a fixed interval, in an area of 5,000 named members: how many
// searches reach the service (the 100 ms pause decides) and how long the list takes to show
// after the last keystroke.
void BM_MentionTypingBurst(benchmark::State &state)
{
    const int intervalMs = int(state.range(0));
    fake_service::FakeService service;
    fake_service::installDefaultRoutes(service);
    Json &users = service.data()["users"];
    Json members = Json::array();
    for (int i = 0; i < 5000; ++i) {
        const std::string uid = std::to_string(50000 + i);
        users[uid] = Json{{"uid", uid}, {"name", "m" + std::to_string(i)}, {"avatar", ""}};
        members.push_back(uid);
    }
    service.data()["areas"]["20001"]["members"] = members;
    if (!service.listen() || !bench::startDispatcher()) {
        state.SkipWithError("cannot start the loopback service");
        return;
    }
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    http_api::ApiHeader::setDeviceId(QStringLiteral("DEV-1"));
    zeph::AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    double searches = 0;
    double latency = 0;
    int runs = 0;
    for (auto _ : state) {
        zeph::MentionBloc bloc(zeph::SessionContext::application().areas());
        bloc.add(zeph::MentionUpdatedAreaInfo{QStringLiteral("20001"), QStringLiteral("c1")});
        const QString typed = QStringLiteral("@m123");
        QElapsedTimer clock;
        for (int i = 1; i <= typed.size(); ++i) {
            bloc.add(zeph::MentionTextToKeyWords{i, i, typed.left(i), true});
            if (i < typed.size()) {
                pump(intervalMs);
            }
        }
        clock.start();
        while (!(bloc.state().mentionVisible && bloc.state().currentMentionKeyWords == typed) && clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        latency += double(clock.nsecsElapsed()) / 1e6;
        pump(150); // late answers of earlier keywords
        searches += bloc.searchesStarted();
        ++runs;
    }
    state.counters["searches_per_burst"] = runs ? searches / runs : 0;
    state.counters["last_key_to_list_ms"] = runs ? latency / runs : 0;
    zeph::AuthDataProvider::instance().clear();
}
BENCHMARK(BM_MentionTypingBurst)->Arg(30)->Arg(60)->Arg(100)->Iterations(5)->Unit(benchmark::kMillisecond);

// The mentions of a 10,000-character body with 200 markers, derived on every keystroke.
void BM_DerivedMentionList(benchmark::State &state)
{
    QString body;
    for (int i = 0; i < 200; ++i) {
        body += QStringLiteral("lorem ipsum dolor sit amet (met)%1(met) ").arg(10000 + i);
    }
    while (body.size() < 10000) {
        body += QLatin1Char('x');
    }
    zeph::MentionState mention;
    mention.currentContentText = body.left(10000);
    for (auto _ : state) {
        const auto mentions = mention.mentionList();
        const bool everyone = mention.isMentionAll();
        benchmark::DoNotOptimize(mentions);
        benchmark::DoNotOptimize(everyone);
    }
}
BENCHMARK(BM_DerivedMentionList)->Unit(benchmark::kMicrosecond);

void BM_EmojiTableLoad(benchmark::State &state)
{
    for (auto _ : state) {
        zeph::EmojiDataProvider::instance().resetForTest();
        benchmark::DoNotOptimize(zeph::EmojiDataProvider::instance().getEmojis());
    }
    state.counters["emojis"] = double(zeph::EmojiDataProvider::instance().emojis().size());
}
BENCHMARK(BM_EmojiTableLoad)->Unit(benchmark::kMillisecond);

// The recent row's lookup: ten characters against the whole table.
void BM_GetEmojisByChars(benchmark::State &state)
{
    auto &emojis = zeph::EmojiDataProvider::instance();
    emojis.getEmojis();
    QStringList characters;
    for (int i = 0; i < 10 && i * 97 < emojis.emojis().size(); ++i) {
        characters.append(emojis.emojis()[i * 97].character);
    }
    for (auto _ : state) {
        auto task = emojis.getEmojisByChars(characters);
        benchmark::DoNotOptimize(QCoro::waitFor(std::move(task)));
    }
}
BENCHMARK(BM_GetEmojisByChars)->Unit(benchmark::kMicrosecond);

// Building the sticker grid of 300 downloaded stickers (decoding their files included).
void BM_StickerGridBuild(benchmark::State &state)
{
    QTemporaryDir dir;
    QList<zeph::Sticker> stickers;
    for (int i = 0; i < 300; ++i) {
        const QString path = dir.filePath(QStringLiteral("s%1.png").arg(i));
        QImage image(120, 120, QImage::Format_ARGB32);
        image.fill(QColor::fromHsv(i % 360, 160, 230));
        image.save(path);
        stickers.append(zeph::Sticker{QString::number(i), {}, path, false});
    }
    zeph::StickersBloc bloc(zeph::SessionContext::application());
    bloc.seedForPreview(stickers);
    for (auto _ : state) {
        zeph::StickersPanel panel(&bloc, {});
        panel.resize(276, 240);
        benchmark::DoNotOptimize(panel.items().size());
    }
}
BENCHMARK(BM_StickerGridBuild)->Unit(benchmark::kMillisecond);

} // namespace
