// The direct-chat sessions and the friend lists at scale. Sessions (stand-in engine): the first
// refresh of 2,000 sessions (engine calls, time), then messages at 50 a second (engine calls
// and published states per message, the count map's size over the run). Friends (loopback test
// service): 10,000 friends loaded into the state, the getters read, and the REST requests a
// second while 5 presence pushes a second arrive.
#include "data/data/account/notification_data_provider.h"
#include "data/data/session_context.h"
#include "data/sdk/repository/im_io.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_relationship_payloads.h"
#include "dispatcher/dispatcher.h"
#include "env_service/env_table.h"
#include "event_wait.h"
#include "signed_in_service.h"
#include "fake_service/api_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "service/account/auth_data_provider.h"
#include "support/engine_control.h"
#include "timing/durations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

using bench::FriendService;

using namespace zeph;
using EngineJson = nlohmann::json;

EngineJson control(const EngineJson &command)
{
    const std::string library = (QCoreApplication::applicationDirPath() + QStringLiteral("/libcorvane.so")).toStdString();
    return test_support::engineControl(library, command);
}

int engineReads(const char *operation)
{
    const EngineJson reads = control({{"op", "reads"}});
    return reads.contains(operation) ? reads[operation].get<int>() : 0;
}

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

/// The engine reset and started with `count` direct chats, each with one unread message.
IM &engineWithSessions(int count)
{
    env_service::EnvTable::instance().resetForTest({}, QCoreApplication::applicationFilePath());
    env_service::EnvTable::instance().ensureSync();
    IM &im = IM::instance();
    control({{"op", "reset"}});
    auto starting = im.init();
    bench::runUntil([&] { return im.databaseReady(); }, 10'000);
    for (int i = 0; i < count; ++i) {
        const QString body = QStringLiteral(R"({"id":"seed-%1","senderId":"p%1","receiverId":"10001","content":"hi"})").arg(i);
        auto pushing = im.sdk().processWebsocketEvent(7, body);
    }
    // The engine has taken every packet once it lists them all.
    int listed = 0;
    bench::runUntil([&] {
        QEventLoop loop;
        auto reading = [](IM *engine, int *out, QEventLoop *l) -> QCoro::Task<> {
            *out = int((co_await engine->getSessionList()).size());
            l->quit();
        }(&im, &listed, &loop);
        loop.exec();
        return listed == count;
    }, 60'000, 50);
    bench::runUntil([&] { return false; }, 300); // its list-changed events are delivered
    return im;
}

void BM_SessionsFirstRefresh(benchmark::State &state)
{
    const int count = int(state.range(0));
    engineWithSessions(count);
    timing::ScopedTimeScale quick(0.001); // the start delay, shortened
    double calls = 0;
    for (auto _ : state) {
        control({{"op", "reads"}, {"clear", true}});
        SessionsBloc bloc(SessionContext::application(), {.notifications = &NotificationDataProvider::instance(), .tone = [](double) {}});
        bloc.add(SessionsInitial{});
        if (!bench::runUntil([&] { return bloc.state().sessions.size() == count && !bloc.isBusy(); }, 30'000, 1)) {
            state.SkipWithError("the sessions were not listed");
            return;
        }
        calls = engineReads("get_session_list") + engineReads("get_unread_message_count");
        bloc.close();
    }
    state.counters["engine_calls"] = calls;
}
BENCHMARK(BM_SessionsFirstRefresh)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_SessionsMessagesAtFiftyASecond(benchmark::State &state)
{
    const int count = 2000;
    IM &im = engineWithSessions(count);
    timing::ScopedTimeScale quick(0.001);
    SessionsBloc bloc(SessionContext::application(), {.notifications = &NotificationDataProvider::instance(), .tone = [](double) {}});
    bloc.add(SessionsInitial{});
    if (!bench::runUntil([&] { return bloc.state().sessions.size() == count && !bloc.isBusy(); }, 30'000, 1)) {
        state.SkipWithError("the sessions were not listed");
        return;
    }
    int states = 0;
    QObject counter;
    QObject::connect(&bloc, &bloc::BlocBase::stateChanged, &counter, [&] { ++states; });
    control({{"op", "reads"}, {"clear", true}});
    int sent = 0;
    for (auto _ : state) {
        // One second of traffic: 50 messages 20 ms apart, each from another peer.
        for (int i = 0; i < 50; ++i, ++sent) {
            const QString body = QStringLiteral(R"({"id":"m-%1","senderId":"p%2","receiverId":"10001","content":"x"})")
                                     .arg(sent)
                                     .arg((sent * 7) % count);
            auto pushing = im.sdk().processWebsocketEvent(7, body);
            spin(20);
        }
    }
    bench::runUntil([&] { return !bloc.isBusy(); }, 5'000);
    const double messages = std::max(1, sent);
    state.counters["engine_calls_per_message"] = (engineReads("get_session_list") + engineReads("get_unread_message_count")) / messages;
    state.counters["states_per_message"] = states / messages;
    state.counters["count_map_size"] = double(bloc.state().sessionIdUnreadCountMap.size());
    state.counters["messages"] = messages;
    bloc.close();
}
BENCHMARK(BM_SessionsMessagesAtFiftyASecond)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);


void BM_FriendsLoadTenThousandToState(benchmark::State &state)
{
    FriendService friends;
    if (!friends.listening) {
        state.SkipWithError("cannot listen on loopback");
        return;
    }
    for (auto _ : state) {
        RelationshipsBloc bloc(SessionContext::application());
        bloc.add(RelationshipsRefreshSubmit{{RelationshipsListType::friends}});
        if (!bench::runUntil([&] { return bloc.state().friends().size() == 10'000 && !bloc.isBusy(); }, 30'000, 1)) {
            state.SkipWithError("the friends were not loaded");
            return;
        }
        bloc.close();
    }
}
BENCHMARK(BM_FriendsLoadTenThousandToState)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_FriendsGetterReads(benchmark::State &state)
{
    QList<UserPtr> list;
    for (int i = 0; i < 10'000; ++i) {
        User user;
        user.uid = QString::number(200000 + i);
        user.name = QStringLiteral("好友%1").arg(i);
        user.online = i % 2 == 0;
        user.loginTime = i;
        list.append(std::make_shared<const User>(user));
    }
    const RelationshipsState loaded = RelationshipsState{}
                                          .updateList(list, RelationshipsListType::friends)
                                          .updateList(list.mid(0, 100), RelationshipsListType::blockedFriends);
    const bool firstRead = state.range(0) == 1;
    benchmark::DoNotOptimize(loaded.onlineFriends().size()); // computed once for the later reads
    for (auto _ : state) {
        // A new state value computes its lists on its first read; later reads take them as they are.
        const RelationshipsState fresh = firstRead ? loaded.updateSearch(QString(), RelationshipsListType::friends) : loaded;
        benchmark::DoNotOptimize(fresh.searchingOnlineFriends().size());
        benchmark::DoNotOptimize(fresh.searchingFriends().size());
        benchmark::DoNotOptimize(fresh.isBlocked(QStringLiteral("200050")));
        benchmark::DoNotOptimize(fresh.isInFriends(QStringLiteral("209999")));
    }
}
BENCHMARK(BM_FriendsGetterReads)->Arg(1)->Arg(0)->ArgName("firstRead")->Unit(benchmark::kMicrosecond);

void BM_FriendsReloadsUnderFivePresencePushesASecond(benchmark::State &state)
{
    FriendService friends;
    if (!friends.listening) {
        state.SkipWithError("cannot listen on loopback");
        return;
    }
    RelationshipsBloc bloc(SessionContext::application());
    bloc.add(RelationshipsInitial{});
    bench::runUntil([&] { return bloc.state().friends().size() == 10'000 && !bloc.isBusy(); }, 30'000, 1);
    auto loads = [&] {
        int n = 0;
        for (const auto &request : friends.service.requests()) {
            n += request.path.endsWith(QStringLiteral("/list/v1/friendship")) ? 1 : 0;
        }
        return n;
    };
    const int before = loads();
    int pushes = 0;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        // One second: a presence push every 200 ms.
        for (int i = 0; i < 5; ++i, ++pushes) {
            auto payload = std::make_shared<StPersonLoginStateChanged>();
            payload->person = QString::number(200000 + pushes);
            payload->type = QStringLiteral("ONLINE");
            Q_EMIT ImRepository::instance().streams().personEvent(payload);
            spin(200);
        }
    }
    const double seconds = clock.elapsed() / 1000.0;
    bench::runUntil([&] { return !bloc.isBusy(); }, 30'000);
    state.counters["pushes_per_second"] = pushes / seconds;
    state.counters["friend_list_requests_per_second"] = (loads() - before) / seconds;
    bloc.close();
}
BENCHMARK(BM_FriendsReloadsUnderFivePresencePushesASecond)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

} // namespace
