#pragma once

#include <chrono>

namespace bloc {

/// How the handler of one event type treats events that arrive while it runs.
struct Policy {
    enum class Kind {
        concurrent,  ///< every event starts its handler at once
        sequential,  ///< events wait and run one after another, in order
        restartable, ///< a new event cancels the running handler (its later emits are ignored)
        droppable,   ///< events arriving while one runs are dropped
        throttled,   ///< an event is taken only when none was taken in the last `window`
        throttledDroppable, ///< throttled, and also dropped while the handler of a taken one runs
    };

    Kind kind = Kind::concurrent;
    std::chrono::milliseconds window{0};

    [[nodiscard]] static constexpr Policy concurrent() { return {Kind::concurrent, {}}; }
    [[nodiscard]] static constexpr Policy sequential() { return {Kind::sequential, {}}; }
    [[nodiscard]] static constexpr Policy restartable() { return {Kind::restartable, {}}; }
    [[nodiscard]] static constexpr Policy droppable() { return {Kind::droppable, {}}; }
    /// Leading edge: the first event passes, the rest of the window is dropped. The window
    /// goes through `timing::scaled`.
    [[nodiscard]] static constexpr Policy throttled(std::chrono::milliseconds window) { return {Kind::throttled, window}; }
    /// Like `throttled`, and an event arriving while the handler of a taken one still runs is
    /// dropped too (a dropped event does not restart the window).
    [[nodiscard]] static constexpr Policy throttledDroppable(std::chrono::milliseconds window)
    {
        return {Kind::throttledDroppable, window};
    }
};

} // namespace bloc
