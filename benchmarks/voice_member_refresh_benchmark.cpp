#include "data/data/area_voice_member_data_key.h"
#include "data/data/area_voice_member_data_provider.h"
#include "service/account/auth_data_provider.h"
#include "dispatcher/dispatcher.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "signed_in_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using fake_service::Json;
using fake_service::RecordedRequest;
using fake_service::Reply;

constexpr int kRequests = 2000;
constexpr int kChannels = 120;

// A burst of pushed member changes: 2,000 refresh requests spread over one second across 120
// voice channels, answered by a loopback service that takes the argument's milliseconds per
// member list. Reports server calls per second, how many requests one call served, and how long
// a request waited until a list fetched after it was published. The HTTP worker carries one
// exchange at a time, so a batch of 50 only fits the 3 s call limit below 60 ms per reply.
void BM_VoiceMemberRefreshBurst(benchmark::State &state)
{
    const int serviceDelayMs = int(state.range(0));
    fake_service::FakeService service;
    int calls = 0;
    service.route(QStringLiteral("GET"), QStringLiteral("/area/v2/channel/members"), [&](const RecordedRequest &) {
        ++calls;
        Reply reply = Reply::json(Json{{"data", Json::array({Json{{"uid", "10002"}, {"level", 2}}})},
                                       {"status", true}, {"message", ""}, {"error", ""}, {"code", "0"}});
        reply.delayMs = serviceDelayMs;
        return reply;
    });
    if (!service.listen()) {
        state.SkipWithError("cannot listen on loopback");
        return;
    }
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    bench::startDispatcher();
    zeph::AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    auto &provider = zeph::AreaVoiceMemberDataProvider::instance();
    auto &refresher = provider.refresher();

    for (auto _ : state) {
        provider.resetForTest();
        calls = 0;
        QElapsedTimer clock;
        QHash<QString, std::vector<qint64>> waiting; // request times not yet answered, per key
        std::vector<double> latencies;
        int published = 0;
        qint64 lastPublishMs = 0;
        const auto connection = QObject::connect(&refresher, &zeph::VoiceMemberRefresher::published,
                                                 [&](const zeph::VoiceChannelMembers &list) {
            ++published;
            lastPublishMs = clock.elapsed();
            const QString key = zeph::AreaVoiceMemberDataKey{list.channelId, list.areaId}.toKey();
            // A key still queued was asked for again while this list was on its way.
            if (refresher.isQueued(key)) {
                return;
            }
            for (const qint64 at : waiting.take(key)) {
                latencies.push_back(double(lastPublishMs - at));
            }
        });

        int sent = 0;
        QTimer injector;
        injector.setInterval(1);
        QObject::connect(&injector, &QTimer::timeout, [&] {
            const int due = std::min<int>(kRequests, int(clock.elapsed() * kRequests / 1000) + 1);
            for (; sent < due; ++sent) {
                const QString channel = QStringLiteral("c%1").arg((sent * 7) % kChannels);
                waiting[QStringLiteral("a1_") + channel].push_back(clock.elapsed());
                provider.updateChannelMemberWaitForEventCycle(QStringLiteral("a1"), channel);
            }
            if (sent == kRequests) {
                injector.stop();
            }
        });
        clock.start();
        injector.start();
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if ((sent == kRequests && waiting.isEmpty() && refresher.queuedCount() == 0) || clock.elapsed() > 60'000) {
                loop.quit();
            }
        });
        poll.start(5);
        loop.exec();
        QObject::disconnect(connection);

        std::sort(latencies.begin(), latencies.end());
        auto percentile = [&](double p) {
            return latencies.empty() ? 0.0 : latencies[size_t(p * double(latencies.size() - 1))];
        };
        const double seconds = double(std::max<qint64>(lastPublishMs, 1)) / 1000.0;
        state.counters["requests"] = sent;
        state.counters["calls"] = calls;
        state.counters["calls_per_s"] = double(calls) / seconds;
        state.counters["coalescing_ratio"] = calls == 0 ? 0.0 : double(sent) / double(calls);
        state.counters["published"] = published;
        state.counters["latency_p50_ms"] = percentile(0.50);
        state.counters["latency_p95_ms"] = percentile(0.95);
        state.counters["latency_max_ms"] = percentile(1.0);
        state.counters["unanswered"] = double(waiting.size());
        state.SetIterationTime(seconds);
    }
    zeph::AuthDataProvider::instance().clear();
    dispatcher::Dispatcher::resetForTest();
    http_api::ApiBase::resetForTest();
}
BENCHMARK(BM_VoiceMemberRefreshBurst)->Arg(20)->Arg(50)->ArgName("serviceMs")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
