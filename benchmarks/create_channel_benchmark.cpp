// The create-channel dialog's group choice over an area of 200 groups: 100 changes of the area's
// state that leave the groups alone (no rebuild; the time per change), and one renamed group
// (one rebuild of the 200 options).
#include "data/data/session_context.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/create_channel/create_channel_bloc.h"
#include "ui/pages/area/create_channel/channel_group_selector.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace zeph;

/// The dialog's group choice over an area of 200 groups, and how many option builds it had made.
struct GroupChoice {
    GroupChoice()
    {
        for (int g = 0; g < 200; ++g) {
            area.add(AreaAddCategories{ChannelGroup{.id = QStringLiteral("g%1").arg(g), .name = QStringLiteral("分类 %1").arg(g)}});
        }
        selector = std::make_unique<ChannelGroupSelector>(dialog, &area);
        builds = selector->optionBuilds();
    }
    ~GroupChoice()
    {
        area.close();
        dialog.close();
    }
    /// Option builds since the choice was made.
    [[nodiscard]] int rebuilds() const { return selector->optionBuilds() - builds; }

    AreaBloc area{SessionContext::application(), QStringLiteral("a1"), 1};
    CreateChannelBloc dialog{QStringLiteral("g0")};
    std::unique_ptr<ChannelGroupSelector> selector;
    int builds = 0;
};

void BM_GroupChoiceUnrelatedAreaChanges(benchmark::State &state)
{
    GroupChoice choice;
    int serial = 0;
    for (auto _ : state) {
        for (int n = 0; n < 100; ++n) {
            choice.area.add(AreaInfoChanged{.name = QStringLiteral("域 %1").arg(++serial), .areaId = QStringLiteral("a1")});
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
    // Must stay 0: the options are rebuilt only when the groups change.
    state.counters["rebuilds"] = choice.rebuilds();
}
BENCHMARK(BM_GroupChoiceUnrelatedAreaChanges)->Unit(benchmark::kMicrosecond);

void BM_GroupChoiceRenamedGroup(benchmark::State &state)
{
    GroupChoice choice;
    int serial = 0;
    for (auto _ : state) {
        choice.area.add(AreaChangeGroup{QStringLiteral("g100"), QStringLiteral("改名 %1").arg(++serial)});
    }
    state.counters["rebuilds_per_change"] = benchmark::Counter(choice.rebuilds(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GroupChoiceRenamedGroup)->Unit(benchmark::kMicrosecond);

} // namespace
