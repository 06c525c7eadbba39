#include "timing/durations.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace timing {

namespace {
std::atomic<double> g_scale{1.0};
} // namespace

Milliseconds scaled(Milliseconds duration)
{
    const double factor = g_scale.load(std::memory_order_relaxed);
    if (factor == 1.0 || duration.count() <= 0) {
        return duration;
    }
    const auto shortened = static_cast<Milliseconds::rep>(std::llround(static_cast<double>(duration.count()) * factor));
    return Milliseconds(std::max<Milliseconds::rep>(1, shortened));
}

Milliseconds scaledGuard(Milliseconds duration)
{
    constexpr Milliseconds kFloor{1000};
    return std::min(duration, std::max(scaled(duration), kFloor));
}

double timeScale()
{
    return g_scale.load(std::memory_order_relaxed);
}

ScopedTimeScale::ScopedTimeScale(double factor)
    : m_previous(g_scale.exchange(factor))
{
}

ScopedTimeScale::~ScopedTimeScale()
{
    g_scale.store(m_previous);
}

} // namespace timing
