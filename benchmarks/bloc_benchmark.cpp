#include "bloc/bloc.h"

#include <benchmark/benchmark.h>

namespace {

struct Increment {};
using CounterEvent = std::variant<Increment>;

class SyncCounterBloc final : public bloc::Bloc<CounterEvent, int> {
public:
    explicit SyncCounterBloc(bloc::Policy policy)
        : Bloc(0)
    {
        on<Increment>([this](Increment, Emitter out) { out(state() + 1); }, policy);
    }
};

class CoroutineCounterBloc final : public bloc::Bloc<CounterEvent, int> {
public:
    CoroutineCounterBloc()
        : Bloc(0)
    {
        on<Increment>([this](Increment, Emitter out) -> QCoro::Task<> {
            out(state() + 1);
            co_return;
        });
    }
};

// Events per second through add -> handler -> emit -> stateChanged for a trivial handler.
void eventDispatchSync(benchmark::State &state)
{
    SyncCounterBloc bloc(static_cast<bloc::Policy::Kind>(state.range(0)) == bloc::Policy::Kind::sequential
                             ? bloc::Policy::sequential()
                             : bloc::Policy::concurrent());
    for (auto _ : state) {
        bloc.add(Increment{});
    }
    benchmark::DoNotOptimize(bloc.state());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(eventDispatchSync)
    ->Arg(static_cast<int>(bloc::Policy::Kind::concurrent))
    ->Arg(static_cast<int>(bloc::Policy::Kind::sequential));

void eventDispatchCoroutine(benchmark::State &state)
{
    CoroutineCounterBloc bloc;
    for (auto _ : state) {
        bloc.add(Increment{});
    }
    benchmark::DoNotOptimize(bloc.state());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(eventDispatchCoroutine);

} // namespace
