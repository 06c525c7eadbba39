// The create-channel dialog's group choice over an area of 200 groups: 100 changes of the area's
// state that leave the groups alone (no rebuild; the time per change), and one renamed group
// (one rebuild of the 200 options).
#include "data/data/session_context.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/create_channel/create_channel_bloc.h"
#include "ui/pages/area/create_channel/channel_group_selector.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zeph;

void fillGroups(AreaBloc &area, int groups)
{
    for (int g = 0; g < groups; ++g) {
        area.add(AreaAddCategories{ChannelGroup{.id = QStringLiteral("g%1").arg(g), .name = QStringLiteral("分类 %1").arg(g)}});
    }
}

void BM_GroupChoiceUnrelatedAreaChanges(benchmark::State &state)
{
    AreaBloc area(SessionContext::application(), QStringLiteral("a1"), 1);
    fillGroups(area, 200);
    CreateChannelBloc dialog(QStringLiteral("g0"));
    ChannelGroupSelector selector(dialog, &area);
    const int builds = selector.optionBuilds();
    int serial = 0;
    for (auto _ : state) {
        for (int n = 0; n < 100; ++n) {
            area.add(AreaInfoChanged{.name = QStringLiteral("域 %1").arg(++serial), .areaId = QStringLiteral("a1")});
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
    // Must stay 0: the options are rebuilt only when the groups change.
    state.counters["rebuilds"] = selector.optionBuilds() - builds;
    area.close();
    dialog.close();
}
BENCHMARK(BM_GroupChoiceUnrelatedAreaChanges)->Unit(benchmark::kMicrosecond);

void BM_GroupChoiceRenamedGroup(benchmark::State &state)
{
    AreaBloc area(SessionContext::application(), QStringLiteral("a1"), 1);
    fillGroups(area, 200);
    CreateChannelBloc dialog(QStringLiteral("g0"));
    ChannelGroupSelector selector(dialog, &area);
    const int builds = selector.optionBuilds();
    int serial = 0;
    for (auto _ : state) {
        area.add(AreaChangeGroup{QStringLiteral("g100"), QStringLiteral("改名 %1").arg(++serial)});
    }
    state.counters["rebuilds_per_change"] =
        benchmark::Counter(selector.optionBuilds() - builds, benchmark::Counter::kAvgIterations);
    area.close();
    dialog.close();
}
BENCHMARK(BM_GroupChoiceRenamedGroup)->Unit(benchmark::kMicrosecond);

} // namespace
