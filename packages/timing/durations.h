#pragma once

#include <chrono>

namespace timing {

using Milliseconds = std::chrono::milliseconds;

/// Every product delay, period and time-out goes through here: it returns the duration
/// multiplied by the process-wide time scale (1 in the product). A positive duration never
/// scales below 1 ms, so a shortened timer still fires after the events queued before it.
[[nodiscard]] Milliseconds scaled(Milliseconds duration);

/// For time-outs that guard against a dead peer rather than pace the product: scaled like
/// `scaled`, but never below one second, so a shortened test still tells a slow answer on a
/// loaded machine from one that never comes.
[[nodiscard]] Milliseconds scaledGuard(Milliseconds duration);

/// The current factor; 1.0 unless a test changed it.
[[nodiscard]] double timeScale();

/// Shortens every duration while it lives; restores the previous factor on destruction.
/// For tests only: the product never changes the scale.
class ScopedTimeScale {
public:
    explicit ScopedTimeScale(double factor);
    ~ScopedTimeScale();
    ScopedTimeScale(const ScopedTimeScale &) = delete;
    ScopedTimeScale &operator=(const ScopedTimeScale &) = delete;

private:
    double m_previous;
};

} // namespace timing
