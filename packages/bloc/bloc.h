#pragma once

#include "bloc/policy.h"
#include "bloc/state_holder.h"
#include "timing/durations.h"

#include <QElapsedTimer>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

namespace bloc {

/// Raised (to the observer) for misuse such as an event without a handler.
class StateError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {

template <class T, class Variant>
struct VariantIndex;
template <class T, class... Ts>
struct VariantIndex<T, std::variant<Ts...>> {
    static constexpr std::size_t value = [] {
        constexpr std::array<bool, sizeof...(Ts)> matches{std::is_same_v<T, Ts>...};
        for (std::size_t i = 0; i < matches.size(); ++i) {
            if (matches[i]) {
                return i;
            }
        }
        return matches.size();
    }();
    static_assert(value < sizeof...(Ts), "the event type is not an alternative of the bloc's event variant");
};

/// One handler invocation; shared by the bloc and the emitter the handler holds.
template <class Event>
struct Run {
    Event event;
    bool done = false;
};

} // namespace detail

template <class Event, class State>
class Bloc;

/// Handed to an event handler by value; publishes states for as long as the handler's run is
/// live. After the run was cancelled (restartable), the holder closed or was destroyed, calls
/// are ignored and `isDone()` is true: handlers check it after every `co_await`.
template <class Event, class State>
class Emitter {
public:
    void operator()(State next) const
    {
        if (!isDone()) {
            m_bloc->emitFromRun(*m_run, std::move(next));
        }
    }
    [[nodiscard]] bool isDone() const { return m_run->done || m_owner.isNull() || m_owner->isClosed(); }

private:
    friend class Bloc<Event, State>;
    Emitter(Bloc<Event, State> *bloc, std::shared_ptr<detail::Run<Event>> run)
        : m_bloc(bloc)
        , m_owner(bloc)
        , m_run(std::move(run))
    {
    }

    Bloc<Event, State> *m_bloc;
    QPointer<BlocBase> m_owner;
    std::shared_ptr<detail::Run<Event>> m_run;
};

/// An event-driven state holder: events (`std::variant` of value structs) go in through `add`,
/// handlers registered per event type with `on<E>` turn them into states.
template <class Event, class State>
class Bloc : public StateHolder<State> {
public:
    using EventType = Event;
    using Emitter = bloc::Emitter<Event, State>;

    ~Bloc() override { cancelRunning(); }

    void add(Event event)
    {
        if (this->isClosed()) {
            this->addError(std::make_exception_ptr(StateError("event added after close")));
            return;
        }
        this->ensureCreatedNotified();
        observer().onEvent(*this, ValueRef(event));
        onEvent(event);
        Registration *registration = m_registrations[event.index()].get();
        if (registration == nullptr) {
            this->addError(std::make_exception_ptr(
                StateError("no handler registered for " + describe(event).toStdString())));
            return;
        }
        dispatch(*registration, std::move(event));
    }

    /// True while a handler runs or an event waits its turn. A handler that ends without an
    /// emit (a failed call, say) changes nothing else one could wait on.
    [[nodiscard]] bool isBusy() const
    {
        return std::any_of(m_active.begin(), m_active.end(), [](const std::weak_ptr<detail::Run<Event>> &weak) {
            const auto run = weak.lock();
            return run && !run->done;
        });
    }

protected:
    explicit Bloc(State initial, QObject *parent = nullptr)
        : StateHolder<State>(std::move(initial), parent)
    {
    }

    /// Registers the handler of event type E: a callable (E, Emitter) returning `QCoro::Task<>`
    /// or void. One handler per event type.
    template <class E, class Handler>
    void on(Handler handler, Policy policy = Policy::concurrent())
    {
        constexpr std::size_t index = detail::VariantIndex<E, Event>::value;
        Q_ASSERT_X(!m_registrations[index], "Bloc::on", "a handler for this event type exists already");
        auto registration = std::make_unique<Registration>();
        registration->policy = policy;
        registration->invoke = [handler = std::move(handler)](const Event &event, Emitter out) -> std::optional<QCoro::Task<>> {
            const E &typed = std::get<E>(event);
            if constexpr (std::is_void_v<std::invoke_result_t<Handler &, E, Emitter>>) {
                handler(typed, std::move(out));
                return std::nullopt;
            } else {
                return handler(typed, std::move(out));
            }
        };
        m_registrations[index] = std::move(registration);
    }

    /// Member-function form: `on<AreaOpened>(&AreaBloc::onOpened, Policy::restartable())`.
    template <class E, class Derived, class Result>
    void on(Result (Derived::*handler)(E, Emitter), Policy policy = Policy::concurrent())
    {
        auto *self = static_cast<Derived *>(this);
        on<E>([self, handler](E event, Emitter out) { return (self->*handler)(std::move(event), std::move(out)); }, policy);
    }

    virtual void onEvent(const Event & /*event*/) {}
    virtual void onTransition(const Event & /*event*/, const State & /*current*/, const State & /*next*/) {}

    void cancelRunning() override
    {
        for (auto &registration : m_registrations) {
            if (registration) {
                registration->queue.clear();
                registration->current.reset();
            }
        }
        for (const auto &weak : m_active) {
            if (auto run = weak.lock()) {
                run->done = true;
            }
        }
        m_active.clear();
    }

private:
    friend class bloc::Emitter<Event, State>;
    using RunPtr = std::shared_ptr<detail::Run<Event>>;

    struct Registration {
        Policy policy;
        std::function<std::optional<QCoro::Task<>>(const Event &, Emitter)> invoke;
        std::deque<Event> queue;        // sequential: events waiting their turn
        RunPtr current;                 // sequential, droppable, restartable: the run in progress
        std::optional<QElapsedTimer> lastTaken; // throttled
    };

    void dispatch(Registration &registration, Event event)
    {
        switch (registration.policy.kind) {
        case Policy::Kind::concurrent:
            break;
        case Policy::Kind::sequential:
            if (registration.current) {
                registration.queue.push_back(std::move(event));
                return;
            }
            break;
        case Policy::Kind::droppable:
            if (registration.current) {
                return;
            }
            break;
        case Policy::Kind::restartable:
            if (registration.current) {
                registration.current->done = true;
            }
            break;
        case Policy::Kind::throttledDroppable:
            if (registration.current) {
                return;
            }
            [[fallthrough]];
        case Policy::Kind::throttled:
            if (registration.lastTaken && !registration.lastTaken->hasExpired(timing::scaled(registration.policy.window).count())) {
                return;
            }
            registration.lastTaken.emplace();
            registration.lastTaken->start();
            break;
        }
        start(registration, std::move(event));
    }

    void start(Registration &registration, Event event)
    {
        auto run = std::make_shared<detail::Run<Event>>(detail::Run<Event>{std::move(event), false});
        if (tracksCurrent(registration.policy)) {
            registration.current = run;
        }
        pruneActive();
        m_active.push_back(run);

        std::optional<QCoro::Task<>> task;
        try {
            task = registration.invoke(run->event, Emitter(this, run));
        } catch (...) {
            finish(registration, run, std::current_exception());
            return;
        }
        if (!task) {
            finish(registration, run, nullptr);
            return;
        }
        drive(std::move(*task), QPointer<BlocBase>(this), this, &registration, run);
    }

    // Awaits the handler and hands its end back to the bloc, unless the bloc is gone by then.
    static QCoro::Task<> drive(QCoro::Task<> task, QPointer<BlocBase> owner, Bloc *self, Registration *registration, RunPtr run)
    {
        std::exception_ptr error;
        try {
            co_await std::move(task);
        } catch (...) {
            error = std::current_exception();
        }
        if (owner) {
            self->finish(*registration, run, error);
        }
    }

    void finish(Registration &registration, const RunPtr &run, std::exception_ptr error)
    {
        const bool cancelled = run->done;
        run->done = true;
        if (error && !cancelled) {
            this->addError(error);
        }
        if (registration.current != run) {
            return; // not tracked, or a restart replaced it already
        }
        registration.current.reset();
        if (!registration.queue.empty() && !this->isClosed()) {
            Event next = std::move(registration.queue.front());
            registration.queue.pop_front();
            start(registration, std::move(next));
        }
    }

    static bool tracksCurrent(Policy policy)
    {
        return policy.kind == Policy::Kind::sequential || policy.kind == Policy::Kind::droppable
            || policy.kind == Policy::Kind::restartable || policy.kind == Policy::Kind::throttledDroppable;
    }

    void emitFromRun(const detail::Run<Event> &run, State next)
    {
        const ValueRef event(run.event);
        this->changeState(std::move(next), &event);
    }

    void onTransitionOf(const ValueRef &event, const State &current, const State &next) final
    {
        if (const Event *typed = event.template as<Event>()) {
            onTransition(*typed, current, next);
        }
    }

    void pruneActive()
    {
        std::erase_if(m_active, [](const std::weak_ptr<detail::Run<Event>> &weak) {
            auto run = weak.lock();
            return !run || run->done;
        });
    }

    std::array<std::unique_ptr<Registration>, std::variant_size_v<Event>> m_registrations;
    std::vector<std::weak_ptr<detail::Run<Event>>> m_active;
};

} // namespace bloc
