#include "bloc/bloc.h"
#include "bloc/observe.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <gtest/gtest.h>

#include <qcoro/qcorosignal.h>

#include <QObject>

using namespace std::chrono_literals;
using test_support::waitFor;

namespace {

// A handler parks on a gate until the test opens it, so runs overlap exactly as the test says.
// Awaited signals resume through the event loop, so opening lets the loop run briefly.
class Gate : public QObject {
    Q_OBJECT
public:
    void open()
    {
        Q_EMIT opened();
        EXPECT_TRUE(test_support::flushPosted()); // the parked run resumes through the queue
    }
Q_SIGNALS:
    void opened();
};

struct Work {
    int value = 0;
    Gate *gate = nullptr; // null: finish at once
};
struct Other {};
using CounterEvent = std::variant<Work, Other>;

struct CounterState {
    QList<int> started;
    QList<int> finished;
    int value = 0;
    friend bool operator==(const CounterState &, const CounterState &) = default;
};

class CounterBloc final : public bloc::Bloc<CounterEvent, CounterState> {
public:
    explicit CounterBloc(bloc::Policy policy)
        : Bloc(CounterState{})
    {
        on<Work>(&CounterBloc::onWork, policy);
    }

    // What `isDone` said to each run once its gate opened; shared so that a run resuming after
    // the bloc is gone can still record.
    std::shared_ptr<QList<bool>> doneLog = std::make_shared<QList<bool>>();
    [[nodiscard]] const QList<bool> &doneAfterGate() const { return *doneLog; }

private:
    QCoro::Task<> onWork(Work work, Emitter out)
    {
        CounterState started = state();
        started.started.append(work.value);
        out(started);
        if (work.gate != nullptr) {
            const auto log = doneLog; // `this` may be gone once the gate opens
            co_await qCoro(work.gate, &Gate::opened);
            log->append(out.isDone());
        }
        if (out.isDone()) {
            co_return;
        }
        CounterState finished = state();
        finished.finished.append(work.value);
        finished.value = work.value;
        out(finished);
    }
};

TEST(BlocPolicy, ConcurrentHandlersRunTogetherAndFinishInTheirOwnOrder)
{
    CounterBloc bloc(bloc::Policy::concurrent());
    Gate first, second;
    bloc.add(Work{1, &first});
    bloc.add(Work{2, &second});
    EXPECT_EQ(bloc.state().started, (QList<int>{1, 2}));
    second.open();
    first.open();
    EXPECT_EQ(bloc.state().finished, (QList<int>{2, 1}));
}

TEST(BlocPolicy, SequentialHandlersRunOneAfterAnotherInArrivalOrder)
{
    CounterBloc bloc(bloc::Policy::sequential());
    Gate first, second;
    bloc.add(Work{1, &first});
    bloc.add(Work{2, &second});
    bloc.add(Work{3, nullptr});
    EXPECT_EQ(bloc.state().started, (QList<int>{1}));
    second.open(); // nobody waits on it yet
    first.open();
    EXPECT_EQ(bloc.state().started, (QList<int>{1, 2}));
    second.open();
    EXPECT_EQ(bloc.state().started, (QList<int>{1, 2, 3}));
    EXPECT_EQ(bloc.state().finished, (QList<int>{1, 2, 3}));
}

TEST(BlocPolicy, RestartableCancelsTheRunningHandlerAndIgnoresItsLaterEmits)
{
    CounterBloc bloc(bloc::Policy::restartable());
    Gate first, second;
    bloc.add(Work{1, &first});
    bloc.add(Work{2, &second});
    EXPECT_EQ(bloc.state().started, (QList<int>{1, 2}));
    first.open();
    EXPECT_EQ(bloc.doneAfterGate(), (QList<bool>{true}));
    EXPECT_TRUE(bloc.state().finished.isEmpty());
    second.open();
    EXPECT_EQ(bloc.state().finished, (QList<int>{2}));
    EXPECT_EQ(bloc.doneAfterGate(), (QList<bool>{true, false}));
}

TEST(BlocPolicy, TheBlocIsBusyUntilItsLastRunningOrQueuedHandlerEnds)
{
    CounterBloc bloc(bloc::Policy::sequential());
    EXPECT_FALSE(bloc.isBusy());
    bloc.add(Work{0});
    EXPECT_FALSE(bloc.isBusy()) << "a handler that never suspends is over at once";
    Gate first, second;
    bloc.add(Work{1, &first});
    bloc.add(Work{2, &second});
    EXPECT_TRUE(bloc.isBusy());
    first.open();
    EXPECT_TRUE(bloc.isBusy()) << "the queued event runs now";
    second.open();
    EXPECT_FALSE(bloc.isBusy());

    Gate third;
    bloc.add(Work{3, &third});
    ASSERT_TRUE(bloc.isBusy());
    bloc.close();
    EXPECT_FALSE(bloc.isBusy()) << "closing cancels the running handler";
    third.open();
}

TEST(BlocPolicy, DroppableDropsEventsWhileOneRuns)
{
    CounterBloc bloc(bloc::Policy::droppable());
    Gate first;
    bloc.add(Work{1, &first});
    bloc.add(Work{2, nullptr});
    EXPECT_EQ(bloc.state().started, (QList<int>{1}));
    first.open();
    bloc.add(Work{3, nullptr});
    EXPECT_EQ(bloc.state().started, (QList<int>{1, 3}));
    EXPECT_EQ(bloc.state().finished, (QList<int>{1, 3}));
}

TEST(BlocPolicy, ThrottleTakesTheLeadingEventAndDropsTheRestOfTheWindow)
{
    timing::ScopedTimeScale fast(0.01); // a 3 s window lasts 30 ms
    CounterBloc bloc(bloc::Policy::throttled(3000ms));
    bloc.add(Work{1});
    bloc.add(Work{2});
    bloc.add(Work{3});
    EXPECT_EQ(bloc.state().started, (QList<int>{1}));
    test_support::processEventsFor(60ms); // the window passing is what is tested
    bloc.add(Work{4});
    bloc.add(Work{5});
    EXPECT_EQ(bloc.state().started, (QList<int>{1, 4}));
}

TEST(BlocPolicy, ThrottledDroppableAlsoDropsEventsWhileTheTakenOneRuns)
{
    timing::ScopedTimeScale fast(0.01); // a 5 s window lasts 50 ms
    CounterBloc bloc(bloc::Policy::throttledDroppable(5000ms));
    Gate first;
    bloc.add(Work{1, &first});
    bloc.add(Work{2});
    EXPECT_EQ(bloc.state().started, (QList<int>{1}));
    test_support::processEventsFor(80ms); // the window passing is what is tested; the first run still waits
    bloc.add(Work{3});
    EXPECT_EQ(bloc.state().started, (QList<int>{1}));
    first.open();
    bloc.add(Work{4}); // the window is over and nothing runs
    bloc.add(Work{5}); // inside the new window
    EXPECT_EQ(bloc.state().started, (QList<int>{1, 4}));
    EXPECT_EQ(bloc.state().finished, (QList<int>{1, 4}));
}

TEST(Bloc, AnEmitEqualToTheCurrentStateIsDroppedWithoutANotification)
{
    struct Same {};
    class SameBloc final : public bloc::Bloc<std::variant<Same>, int> {
    public:
        SameBloc()
            : Bloc(0)
        {
            on<Same>([](Same, Emitter out) {
                out(1);
                out(1);
                out(0);
            });
        }
    } bloc;
    int notifications = 0;
    QObject::connect(&bloc, &bloc::BlocBase::stateChanged, [&] { ++notifications; });
    bloc.add(Same{});
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(bloc.state(), 0);
}

TEST(BlocClose, CloseCancelsRunningAndQueuedWorkAndIgnoresLaterEvents)
{
    CounterBloc bloc(bloc::Policy::sequential());
    Gate first;
    int closedSignals = 0;
    QObject::connect(&bloc, &bloc::BlocBase::closed, [&] { ++closedSignals; });
    bloc.add(Work{1, &first});
    bloc.add(Work{2});
    bloc.close();
    bloc.close();
    EXPECT_TRUE(bloc.isClosed());
    EXPECT_EQ(closedSignals, 1);
    first.open();
    bloc.add(Work{3});
    EXPECT_EQ(bloc.state().started, (QList<int>{1}));
    EXPECT_TRUE(bloc.state().finished.isEmpty());
    EXPECT_EQ(bloc.doneAfterGate(), (QList<bool>{true}));
}

TEST(BlocClose, DestroyingTheBlocWhileAHandlerWaitsIsSafe)
{
    Gate gate;
    auto *bloc = new CounterBloc(bloc::Policy::sequential());
    const auto doneLog = bloc->doneLog;
    bloc->add(Work{1, &gate});
    bloc->add(Work{2});
    EXPECT_EQ(bloc->state().started, (QList<int>{1}));
    delete bloc;
    EXPECT_TRUE(doneLog->isEmpty());
    gate.open(); // the suspended handler resumes, sees it is done and returns
    // It resumed once, learnt that its bloc is gone, and the queued run never started.
    EXPECT_EQ(*doneLog, (QList<bool>{true}));
}

struct Failing {};
using FailEvent = std::variant<Failing, Work>;
class FailingBloc final : public bloc::Bloc<FailEvent, int> {
public:
    FailingBloc()
        : Bloc(0)
    {
        on<Failing>([](Failing, Emitter) -> QCoro::Task<> {
            throw std::runtime_error("handler failed");
            co_return;
        });
    }
    QStringList errors;

protected:
    void onError(std::exception_ptr error) override { errors.append(bloc::errorText(error)); }
};

TEST(BlocErrors, HandlerFailuresAndUnhandledEventsReachOnErrorAndTheBlocGoesOn)
{
    FailingBloc bloc;
    bloc.add(Failing{});
    bloc.add(Work{1});
    bloc.add(Failing{});
    ASSERT_EQ(bloc.errors.size(), 3);
    EXPECT_EQ(bloc.errors[0], QStringLiteral("handler failed"));
    EXPECT_TRUE(bloc.errors[1].startsWith(QStringLiteral("no handler registered")));
    EXPECT_FALSE(bloc.isClosed());
}

TEST(BlocObserve, ObserveRendersNowAndOnEachChangeAndSelectOnlyOnItsPart)
{
    CounterBloc bloc(bloc::Policy::concurrent());
    QObject view;
    QList<int> rendered;
    QList<int> selected;
    bloc::observe(bloc, &view, [&](const CounterState &state) { rendered.append(state.started.size()); });
    bloc::observeSelect(
        bloc, &view, [](const CounterState &state) { return state.value; }, [&](int value) { selected.append(value); });
    bloc.add(Work{5});
    bloc.add(Work{5});
    EXPECT_EQ(rendered, (QList<int>{0, 1, 1, 2, 2}));
    EXPECT_EQ(selected, (QList<int>{0, 5}));
}

} // namespace

#include "bloc_test.moc"
