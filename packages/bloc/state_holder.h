#pragma once

#include "bloc/bloc_base.h"
#include "bloc/bloc_observer.h"

#include <concepts>
#include <utility>

namespace bloc {

/// What a `Bloc` and a `Cubit` share: the current immutable state and the one road by which
/// it changes.
template <class State>
class StateHolder : public BlocBase {
public:
    using StateType = State;

    [[nodiscard]] const State &state() const { return m_state; }

protected:
    explicit StateHolder(State initial, QObject *parent = nullptr)
        : BlocBase(parent)
        , m_state(std::move(initial))
    {
    }

    /// Publishes a new state. Ignored after close; a state equal to the current one is dropped.
    void emitState(State next) { changeState(std::move(next), nullptr); }

    /// Called before the state changes; the holder's own hook beside the observer's.
    virtual void onChange(const State & /*current*/, const State & /*next*/) {}

    /// Called after the state changed; persisted holders write it here.
    virtual void afterChange(const State & /*state*/) {}

    /// Called before `onChange` when an event handler caused the change.
    virtual void onTransitionOf(const ValueRef & /*event*/, const State & /*current*/, const State & /*next*/) {}

    /// Replaces the state without any notification; only for restoring before anyone listens.
    void restoreState(State restored) { m_state = std::move(restored); }

    /// The road of every change; `event` is the event whose handler emits, or null.
    void changeState(State next, const ValueRef *event)
    {
        if (isClosed()) {
            return;
        }
        if constexpr (std::equality_comparable<State>) {
            if (next == m_state) {
                return;
            }
        }
        ensureCreatedNotified();
        if (event != nullptr) {
            observer().onTransition(*this, Transition{*event, ValueRef(m_state), ValueRef(next)});
            onTransitionOf(*event, m_state, next);
        }
        observer().onChange(*this, Change{ValueRef(m_state), ValueRef(next)});
        onChange(m_state, next);
        m_state = std::move(next);
        afterChange(m_state);
        Q_EMIT stateChanged();
    }

private:
    State m_state;
};

} // namespace bloc
