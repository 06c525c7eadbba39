// The joined-areas holder with 200 areas under area messages (1,000 a minute is one every 60 ms;
// what counts is each message's cost): engine calls, published states and UI-thread time per
// message; and a burst of 50 invitations, after which no delivery watch or timer is left.
#include "event_wait.h"
#include "data/data/session_context.h"
#include "data/sdk/repository/im_repository.h"
#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "service/account/auth_data_provider.h"
#include "timing/durations.h"

#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace zeph;
using fake_service::Json;

constexpr int kAreas = 200;

struct Counts {
    int engineCalls = 0;
    int states = 0;
};

// A service whose user 10001 has joined 200 areas, and a holder over it whose engine answers
// are counted.
struct Fixture {
    fake_service::FakeService service;
    Counts counts;
    std::unique_ptr<MyAreasBloc> bloc;

    Fixture()
    {
        fake_service::installDefaultRoutes(service);
        Json joined = Json::array();
        for (int i = 0; i < kAreas; ++i) {
            const std::string id = std::to_string(40000 + i);
            service.data()["areas"][id] = Json{{"area", id}, {"name", "域 " + id}, {"avatar", ""}, {"banner", ""},
                                               {"owner", "10002"}, {"code", "B" + id}, {"members", Json::array({"10001"})},
                                               {"admins", Json::array()}};
            joined.push_back(id);
        }
        service.data()["joined"]["10001"] = joined;
        service.listen();
        http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
        AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
        MyAreasBloc::Dependencies deps;
        deps.hasUnread = [this](QString) -> QCoro::Task<bool> {
            ++counts.engineCalls;
            co_return true;
        };
        deps.mentionCounts = [this](bool) -> QCoro::Task<QList<AreaMentionCount>> {
            ++counts.engineCalls;
            co_return QList<AreaMentionCount>{};
        };
        deps.singleMentionCount = [this](QString) -> QCoro::Task<AreaMentionCount> {
            ++counts.engineCalls;
            co_return AreaMentionCount{};
        };
        deps.requestSession = [](QString uid) -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("s-") + uid; };
        deps.sendMessage = [](Message) {};
        bloc = std::make_unique<MyAreasBloc>(SessionContext::application(), QString(), nullptr, deps);
        QObject::connect(bloc.get(), &MyAreasBloc::stateChanged, bloc.get(), [this] { ++counts.states; });
    }
    ~Fixture()
    {
        bloc->close();
        bloc.reset();
        AuthDataProvider::instance().clear();
        http_api::ApiBase::resetForTest();
    }
};

void BM_AreaMessageWith200JoinedAreas(benchmark::State &state)
{
    timing::ScopedTimeScale scale{0.01};
    Fixture f;
    f.bloc->add(MyAreasInitialize{QString()});
    bench::runUntil([&] { return f.bloc->state().subscribedAreaList.size() == kAreas; }, 10000);
    // The first unread rounds set every flag: later messages only recount mentions.
    bench::runUntil([&] { return f.bloc->state().areasHasUnreadMessage.size() == kAreas && !f.bloc->isBusy(); }, 10000);
    bench::runUntil([] { return false; }, 100);
    f.counts = {};
    qint64 nanos = 0;
    int messages = 0;
    for (auto _ : state) {
        const QString area = QString::number(40000 + messages % kAreas);
        QElapsedTimer clock;
        clock.start();
        Q_EMIT ImRepository::instance().streams().areaMessageComing(AreaMessage{area});
        QCoreApplication::sendPostedEvents();
        bench::runUntil([&] { return !f.bloc->isBusy(); }, 1000, 1);
        nanos += clock.nsecsElapsed();
        ++messages;
    }
    state.counters["engineCallsPerMessage"] = double(f.counts.engineCalls) / std::max(messages, 1);
    state.counters["statesPerMessage"] = double(f.counts.states) / std::max(messages, 1);
    state.counters["uiThreadUsPerMessage"] = double(nanos) / 1000.0 / std::max(messages, 1);
}
BENCHMARK(BM_AreaMessageWith200JoinedAreas)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// 50 invitations at once; the watch is 3 s, shortened to 30 ms, and the check comes 60 ms on.
void BM_InvitationBurstLeavesNoWatch(benchmark::State &state)
{
    timing::ScopedTimeScale scale{0.01};
    Fixture f;
    User invitee;
    invitee.uid = QStringLiteral("10002");
    int leftWatches = 0;
    int leftTimers = 0;
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            f.bloc->add(MyAreasAreaInvite{invitee, QString::number(40000 + i)});
        }
        bench::runUntil([&] { return !f.bloc->isBusy(); }, 10000);
        bench::runUntil([] { return false; }, 60);
        leftWatches += f.bloc->inviteWatches();
        leftTimers += static_cast<int>(f.bloc->findChildren<QTimer *>().size());
    }
    state.counters["watchesLeft"] = leftWatches;
    state.counters["timersLeft"] = leftTimers;
}
BENCHMARK(BM_InvitationBurstLeavesNoWatch)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
