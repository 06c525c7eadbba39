// The channel settings with 1,000 people: the access-member picker resolving 1,000 ids through
// the user cache (cold: one request per uncached id; warm: none), its search per keystroke over
// 1,000 cached people, and the comparison behind the unsaved-changes lock with 1,000 admitted
// members.
#include "event_wait.h"
#include "ui/widgets/user/application_view_sources.h"

#include "data/data/session_context.h"
#include "data/data/user_data_provider.h"
#include "env_service/env_table.h"
#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "fake_service/routes_area_members.h"
#include "http_api/api_base.h"
#include "logic/bloc/channel_setting/channel_setting_bloc.h"
#include "service/account/auth_data_provider.h"
#include "service/path/path_service_for_desktop.h"
#include "ui/widgets/user/channel_setting_select_people.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace zeph;

constexpr int kPeople = 1000;

QStringList generatedIds()
{
    QStringList ids;
    for (int i = 0; i < kPeople; ++i) {
        ids.append(QString::number(30001 + i));
    }
    return ids;
}

class ChannelSettingsSandbox {
public:
    ChannelSettingsSandbox()
    {
        env_service::EnvMap map;
        map.set(QStringLiteral("ZEPH_DEV_ENABLED_MOCK_IM"), QStringLiteral("true"));
        env_service::EnvTable::instance().resetForTest(map, m_dir.filePath(QStringLiteral("wendro")));
        env_service::EnvTable::instance().ensureSync();
        PathServiceForDesktop::instance().resetForTest(m_dir.filePath(QStringLiteral("data")), m_dir.filePath(QStringLiteral("wendro")));
        PathServiceForDesktop::instance().ensureSync();
        fake_service::installDefaultRoutes(service);
        fake_service::addGeneratedMembers(service, kPeople);
        ok = service.listen();
        http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
        AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    }
    ~ChannelSettingsSandbox()
    {
        UserDataProvider::instance().resetForTest();
        AuthDataProvider::instance().clear();
        http_api::ApiBase::resetForTest();
        PathServiceForDesktop::instance().resetForTest();
        env_service::EnvTable::instance().resetForTest();
    }
    ChannelSettingsSandbox(const ChannelSettingsSandbox &) = delete;
    ChannelSettingsSandbox &operator=(const ChannelSettingsSandbox &) = delete;

    QTemporaryDir m_dir;
    fake_service::FakeService service;
    bool ok = false;
};

// The picker's left pane over 1,000 admitted ids, through the application's user cache.
void resolveAll(benchmark::State &state, bool warm)
{
    ChannelSettingsSandbox sandbox;
    if (!sandbox.ok) {
        state.SkipWithError("the test service did not start");
        return;
    }
    const QStringList ids = generatedIds();
    auto resolve = ChannelSettingSelectPeople::providerResolve(UserDataProvider::instance());
    ChannelSettingSelectPeople picker({.selectedIds = ids}, resolve, nullptr, installApplicationViewSources(SessionContext::application()));
    bench::runUntil([&] { return picker.isResolved() && picker.leftIds().size() == kPeople; }, 60000);
    qsizetype requests = 0;
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            UserDataProvider::instance().resetForTest();
            state.ResumeTiming();
        }
        const qsizetype before = sandbox.service.requests().size();
        picker.setProps({.selectedIds = ids});
        if (!bench::runUntil([&] { return picker.isResolved() && picker.leftIds().size() == kPeople; }, 60000)) {
            state.SkipWithError("the people did not resolve");
            return;
        }
        requests += sandbox.service.requests().size() - before;
    }
    state.counters["requests/resolve"] = benchmark::Counter(double(requests) / double(state.iterations()));
}

void BM_PickerResolves1000IdsCold(benchmark::State &state)
{
    resolveAll(state, false);
}
BENCHMARK(BM_PickerResolves1000IdsCold)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PickerResolves1000IdsWarm(benchmark::State &state)
{
    resolveAll(state, true);
}
BENCHMARK(BM_PickerResolves1000IdsWarm)->Unit(benchmark::kMillisecond);

// One keystroke in the candidate search over 1,000 cached people, up to the pane rebuilt.
void BM_PickerSearchKeystroke(benchmark::State &state)
{
    ChannelSettingsSandbox sandbox;
    const QStringList ids = generatedIds();
    auto resolve = ChannelSettingSelectPeople::providerResolve(UserDataProvider::instance());
    ChannelSettingSelectPeople picker({.editable = true, .candidateIds = ids, .showCandidates = true}, resolve, nullptr,
                                      installApplicationViewSources(SessionContext::application()));
    bench::runUntil([&] { return picker.isResolved() && picker.rightIds().size() == kPeople; }, 60000);
    const QStringList typed{QStringLiteral("成"), QStringLiteral("成员"), QStringLiteral("成员1"), QStringLiteral("成员12"),
                            QStringLiteral("成员1"), QStringLiteral("成员")};
    int i = 0;
    for (auto _ : state) {
        picker.setCandidateSearch(typed[i++ % typed.size()]);
        bench::runUntil([&] { return picker.isResolved(); }, 10000, 1);
    }
}
BENCHMARK(BM_PickerSearchKeystroke)->Unit(benchmark::kMillisecond);

// The lock's comparison with 1,000 admitted members in both the snapshot and the edits.
void BM_IsNotModifiedWith1000Members(benchmark::State &state)
{
    ChannelSettingsSandbox sandbox;
    fake_service::Json members = fake_service::Json::array();
    for (const QString &id : generatedIds()) {
        members.push_back(id.toStdString());
    }
    sandbox.service.data()["channelSettings"]["c2"] =
        fake_service::Json{{"secret", true}, {"accessControlEnabled", true}, {"accessibles", {16, 8}}, {"members", members}};
    ChannelSettingBloc bloc(AuthDataProvider::instance());
    Channel chat;
    chat.id = QStringLiteral("c2");
    chat.name = QStringLiteral("闲聊");
    chat.tag = ChannelTag::common;
    chat.channelType = ChannelTypeDetail::textChannel;
    bloc.add(InitChannelSettingEvent{chat, QStringLiteral("20001"), SelectChannelSettingMenu::permission});
    bench::runUntil([&] { return !bloc.isBusy() && bloc.state().channelPermission && bloc.state().channelPermission->members.size() == kPeople; },
                    20000);
    // The edits hold the same members in another order.
    QStringList reversed = bloc.state().channelPermission->members;
    std::reverse(reversed.begin(), reversed.end());
    bloc.add(AreaChangeMembers{reversed});
    bool same = false;
    for (auto _ : state) {
        same = bloc.isNotModified();
        benchmark::DoNotOptimize(same);
    }
    state.counters["notModified"] = same ? 1 : 0;
}
BENCHMARK(BM_IsNotModifiedWith1000Members)->Unit(benchmark::kMicrosecond);

} // namespace
