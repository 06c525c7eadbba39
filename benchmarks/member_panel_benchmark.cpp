// The member panel: the list model taking a new state of a 100-member window whatever the
// area's size, the refresh requests a minute under each polling condition, and a search from the
// keystrokes of a six-character name to its results among 10,000 members.
#include "data/data/area/area_member_data_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "env_service/env_table.h"
#include "event_wait.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "fake_service/routes_area_members.h"
#include "http_api/api_base.h"
#include "logic/bloc/area_member_search/area_member_search_bloc.h"
#include "logic/bloc/area_members/area_members_bloc.h"
#include "service/account/auth_data_provider.h"
#include "service/path/path_service_for_desktop.h"
#include "service/store/store_service.h"
#include "timing/durations.h"
#include "ui/pages/area/member_list/area_online_members_model.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

using namespace zeph;

const QList<AreaRole> kMemberPanelRoles{{"owner", "区主", 16}, {"admin", "管理员", 4}, {"member", "成员", 2}};

QList<Member> window(int firstUid, bool flip)
{
    QList<Member> members;
    for (int i = 0; i < 100; ++i) {
        members.append(Member{QString::number(firstUid + i), i % 7 == 0 ? 4 : 2, i < 30});
    }
    // One member changes between two states, as a refresh that finds one difference.
    members[42].level = flip ? 4 : 2;
    return members;
}

// A new state of a 100-member window (pages [2, 3]); the heap the model holds is reported, and
// stays the same for any member count.
void BM_MemberListModelUpdate(benchmark::State &bench)
{
    const int userCount = int(bench.range(0));
    const size_t heapBefore = mallinfo2().uordblks;
    AreaOnlineMembersModel model;
    model.setRows(OnlineMemberRows(window(1000, false), userCount, kMemberPanelRoles, {2, 3}), 30, userCount - 30);
    const size_t heapHeld = mallinfo2().uordblks - heapBefore;
    bool flip = true;
    for (auto _ : bench) {
        model.setRows(OnlineMemberRows(window(1000, flip), userCount, kMemberPanelRoles, {2, 3}), 30, userCount - 30);
        flip = !flip;
        benchmark::DoNotOptimize(model.rowCount());
    }
    bench.counters["rows"] = double(model.rowCount());
    bench.counters["model_heap_bytes"] = double(heapHeld);
}
BENCHMARK(BM_MemberListModelUpdate)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// Refresh requests in one (shortened) minute: shown, hidden, minimised, off the area page.
void BM_MemberPollRequestsPerMinute(benchmark::State &bench)
{
    const int condition = int(bench.range(0));
    const double scale = 0.01;
    const timing::ScopedTimeScale fast(scale);
    int requests = 0;
    for (auto _ : bench) {
        requests = 0;
        AreaMembersBloc::Polling polling{
            .windowMinimized = [condition] { return condition == 2; },
            .panelShown = [condition] { return condition != 1; },
            .onAreaPage = [condition] { return condition != 3; },
        };
        AreaMembersBloc members(
            QStringLiteral("20001"), ImRepository::instance(),
            [&requests](QString, QList<int>) -> QCoro::Task<std::optional<AreaMemberListData>> {
                ++requests;
                co_return AreaMemberListData{};
            },
            polling);
        members.start();
        const auto minute = timing::scaled(std::chrono::minutes(1));
        QElapsedTimer clock;
        clock.start();
        bench::runUntil([&] { return clock.elapsed() >= minute.count(); }, int(minute.count()) + 1000, 2);
        members.closeHolder();
    }
    bench.counters["requests_per_minute"] = requests;
}
BENCHMARK(BM_MemberPollRequestsPerMinute)->ArgName("shown0_hidden1_minimised2_offarea3")->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

// From the last of six keystrokes (typed 50 ms apart) to the results of the whole name, among
// 10,000 members on the test service (the 300 ms debounce included).
void BM_MemberSearchKeystrokeToResults(benchmark::State &bench)
{
    QTemporaryDir dir;
    env_service::EnvTable::instance().resetForTest({}, dir.filePath(QStringLiteral("wendro")));
    env_service::EnvTable::instance().ensureSync();
    PathServiceForDesktop::instance().resetForTest(dir.filePath(QStringLiteral("data")), dir.filePath(QStringLiteral("wendro")));
    PathServiceForDesktop::instance().ensureSync();
    StoreService::instance().resetForTest();
    fake_service::FakeService service;
    fake_service::installDefaultRoutes(service);
    fake_service::addGeneratedMembers(service, int(bench.range(0)));
    if (!service.listen()) {
        bench.SkipWithError("the test service did not start");
        return;
    }
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    const QString name = bench.range(0) > 0 ? QStringLiteral("成员9999") : QStringLiteral("好友甲");
    for (auto _ : bench) {
        AreaMemberSearchBloc search(QStringLiteral("20001"), AreaMemberDataProvider::instance());
        QElapsedTimer typing;
        typing.start();
        for (int typed = 1; typed < name.size(); ++typed) {
            search.add(AreaMemberSearchKeywordChanged{name.left(typed)});
            bench::runUntil([&] { return typing.elapsed() >= typed * 50; }, 1000, 2);
        }
        QElapsedTimer clock;
        clock.start();
        search.add(AreaMemberSearchKeywordChanged{name});
        if (!bench::runUntil([&] { return !search.state().memberList.isEmpty() && !search.state().isPending; }, 10'000, 2)) {
            bench.SkipWithError("no results");
            break;
        }
        bench.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        bench.counters["found"] = double(search.state().userCount);
        search.close();
    }
    AuthDataProvider::instance().clear();
    http_api::ApiBase::resetForTest();
    StoreService::instance().resetForTest();
    PathServiceForDesktop::instance().resetForTest();
    env_service::EnvTable::instance().resetForTest();
}
BENCHMARK(BM_MemberSearchKeystrokeToResults)->Arg(0)->Arg(10'000)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
