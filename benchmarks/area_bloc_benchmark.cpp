// The area state holder against the loopback test service and the in-memory messaging front end:
// 30 cached holders while 20 messages a second arrive (messaging calls and CPU time), and one
// area of 300 channels in 30 groups from AreaInit until its state settles (time, states emitted).
#include "bloc/bloc_observer.h"
#include "data/models/message.h"
#include "data/sdk/repository/im_repository.h"
#include "env_service/env_table.h"
#include "event_wait.h"
#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "service/account/auth_data_provider.h"
#include "service/path/path_service_for_desktop.h"
#include "service/store/store_service.h"
#include "timing/durations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <functional>
#include <variant>
#include <memory>
#include <vector>

namespace {

using namespace zeph;
using fake_service::Json;

/// Counts the events that ask the messaging front end for something, and every published state.
class CountingObserver final : public bloc::BlocObserver {
public:
    void onEvent(const bloc::BlocBase &, const bloc::ValueRef &ref) override
    {
        const auto *event = ref.as<AreaEvent>();
        if (event == nullptr) {
            return;
        }
        ++events;
        if (const auto *unread = std::get_if<UpdateMessageUnread>(event)) {
            frontEndCalls += unread->fromSelf ? 0 : 1;
        } else if (std::holds_alternative<AreaUpdatedChannelListMentionCountWithChannelId>(*event)
                   || std::holds_alternative<AreaUpdatedChannelListMentionCount>(*event)) {
            ++frontEndCalls;
        }
    }
    void onChange(const bloc::BlocBase &, const bloc::Change &) override { ++states; }
    qint64 events = 0;
    qint64 frontEndCalls = 0;
    qint64 states = 0;
};

/// A sandbox, the test service with its default data, the in-memory messaging front end and user
/// 10001 signed in, as the holder's tests have them.
class Sandbox {
public:
    Sandbox()
    {
        env_service::EnvMap map;
        map.set(QStringLiteral("ZEPH_DEV_ENABLED_MOCK_IM"), QStringLiteral("true"));
        env_service::EnvTable::instance().resetForTest(map, m_dir.filePath(QStringLiteral("wendro")));
        env_service::EnvTable::instance().ensureSync();
        PathServiceForDesktop::instance().resetForTest(m_dir.filePath(QStringLiteral("data")), m_dir.filePath(QStringLiteral("wendro")));
        PathServiceForDesktop::instance().ensureSync();
        StoreService::instance().resetForTest();
        fake_service::installDefaultRoutes(service);
        fake_service::seedApiData(service);
        ok = service.listen();
        const QString base = service.httpUrl().toString(QUrl::StripTrailingSlash);
        http_api::ApiBase::setApiBaseUrl(base);
        http_api::ApiBase::setVersionBaseUrl(base + QStringLiteral("/version/v1"));
        AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
        StoreService::instance().login(QStringLiteral("10001"));
    }
    ~Sandbox()
    {
        bloc::setObserver(nullptr);
        AreaBlocCache::instance().resetForTest();
        AuthDataProvider::instance().clear();
        http_api::ApiBase::resetForTest();
        StoreService::instance().resetForTest();
        PathServiceForDesktop::instance().resetForTest();
        env_service::EnvTable::instance().resetForTest();
    }
    Sandbox(const Sandbox &) = delete;
    Sandbox &operator=(const Sandbox &) = delete;

    QTemporaryDir m_dir;
    fake_service::FakeService service;
    bool ok = false;
};

/// Waits in the event loop (idle time costs no CPU).
void processFor(int ms)
{
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

qint64 threadCpuMicros()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1'000'000 + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
}

Json textChannel(const std::string &id, const std::string &type, const char *tag = "COMMON")
{
    return Json{{"type", type}, {"secret", false}, {"id", id}, {"name", "频道 " + id}, {"tag", tag},
                {"settings", {{"maxMember", nullptr}, {"textGapSecond", 0}, {"disableVoiceLevels", Json::array()}, {"disableTextLevels", Json::array()}}}};
}

/// 30 cached holders, each with its area loaded; for one second 20 messages (in an area of the
/// set, spread over the areas) arrive at 50 ms intervals. Every holder hears every message.
void BM_CachedHoldersUnderArrivingMessages(benchmark::State &bench)
{
    Sandbox sandbox;
    if (!sandbox.ok) {
        bench.SkipWithError("the test service did not start");
        return;
    }
    Json &data = sandbox.service.data();
    std::vector<std::shared_ptr<AreaBloc>> holders;
    for (int i = 0; i < 30; ++i) {
        const std::string id = std::to_string(20001 + i);
        if (!data["channelGroups"].contains(id)) {
            data["areas"][id] = data["areas"]["20002"];
            data["areas"][id]["area"] = id;
            data["channelGroups"][id] = Json::array({Json{{"id", "g-" + id}, {"name", "文字频道"},
                {"channels", Json::array({textChannel("home-" + id, "TEXT", "HOME_PAGE"), textChannel("t-" + id, "TEXT")})}}});
        }
        auto holder = std::make_shared<AreaBloc>(SessionContext::application(), QString::fromStdString(id), 1);
        holder->add(AreaInit{});
        AreaBlocCache::instance().insert(holder);
        holders.push_back(holder);
    }
    if (!bench::runUntil([&] {
            for (const auto &holder : holders) {
                if (holder->state().channelList.isEmpty()) {
                    return false;
                }
            }
            return true;
        }, 10'000)) {
        bench.SkipWithError("the areas did not load");
        return;
    }
    processFor(300); // the start-up's joins and counts settle

    auto observer = std::make_shared<CountingObserver>();
    bloc::setObserver(observer);
    ImEventStreams &streams = ImRepository::instance().streams();
    qint64 cpu = 0;
    int sent = 0;
    for (auto _ : bench) {
        const qint64 cpuBefore = threadCpuMicros();
        QElapsedTimer clock;
        clock.start();
        for (int m = 0; m < 20; ++m) {
            const QString area = QString::number(20001 + (sent % 30));
            TextMessage text;
            text.senderUid = QStringLiteral("10002");
            text.areaId = area;
            text.channelId = area == QStringLiteral("20001") ? QStringLiteral("c1") : QStringLiteral("t-") + area;
            text.remoteId = QString::number(sent++);
            Q_EMIT streams.messageComing(Message(text));
            processFor(int(50 * (m + 1) - clock.elapsed()));
        }
        processFor(100); // the last counts land
        cpu += threadCpuMicros() - cpuBefore;
    }
    bench.counters["front_end_calls_per_message"] = double(observer->frontEndCalls) / sent;
    bench.counters["front_end_calls_per_s"] = benchmark::Counter(double(observer->frontEndCalls), benchmark::Counter::kIsRate);
    bench.counters["events_per_message"] = double(observer->events) / sent;
    bench.counters["states_per_message"] = double(observer->states) / sent;
    bench.counters["ui_thread_cpu_ms_per_s"] = double(cpu) / 1000.0 / bench.iterations() / 1.1;
    bloc::setObserver(nullptr);
    for (const auto &holder : holders) {
        holder->close();
    }
}
BENCHMARK(BM_CachedHoldersUnderArrivingMessages)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

/// One area of 300 channels in 30 groups (half voice, one home page): from AreaInit until no new
/// state comes for 300 ms (product delays at a hundredth, so the 3 s info fetch is included).
void BM_LargeAreaInitUntilSettled(benchmark::State &bench)
{
    Sandbox sandbox;
    if (!sandbox.ok) {
        bench.SkipWithError("the test service did not start");
        return;
    }
    timing::ScopedTimeScale faster(0.01);
    Json groups = Json::array();
    for (int g = 0; g < 30; ++g) {
        Json channels = Json::array();
        for (int c = 0; c < 10; ++c) {
            const std::string id = "c" + std::to_string(g * 10 + c);
            channels.push_back(g == 0 && c == 0 ? textChannel(id, "TEXT", "HOME_PAGE") : textChannel(id, c % 2 == 1 ? "VOICE" : "TEXT"));
        }
        groups.push_back(Json{{"id", "g" + std::to_string(g)}, {"name", "分组 " + std::to_string(g)}, {"channels", channels}});
    }
    sandbox.service.data()["channelGroups"]["20001"] = groups;

    double settleMs = 0;
    double states = 0;
    for (auto _ : bench) {
        AreaBloc holder(SessionContext::application(), QStringLiteral("20001"), 1);
        int emitted = 0;
        QElapsedTimer clock;
        qint64 lastEmit = 0;
        QObject guard;
        QObject::connect(&holder, &bloc::BlocBase::stateChanged, &guard, [&] {
            ++emitted;
            lastEmit = clock.elapsed();
        });
        clock.start();
        holder.add(AreaInit{});
        bench::runUntil([&] { return holder.state().channelList.size() == 300 && clock.elapsed() - lastEmit > 300; }, 10'000);
        settleMs += double(lastEmit);
        states += emitted;
        bench.SetIterationTime(double(lastEmit) / 1000.0);
        holder.close();
        processFor(20);
    }
    bench.counters["settle_ms"] = settleMs / bench.iterations();
    bench.counters["states_emitted"] = states / bench.iterations();
}
BENCHMARK(BM_LargeAreaInitUntilSettled)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
