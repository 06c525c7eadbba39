#include "etc/helpers/throttler.h"

#include "timing/durations.h"

namespace zeph {

Throttler::Throttler(std::chrono::milliseconds duration, QObject *parent) : QObject(parent), m_duration(duration)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        auto action = std::move(m_action);
        m_action = nullptr;
        if (action)
            action();
    });
}

void Throttler::throttle(std::function<void()> action)
{
    if (m_timer.isActive())
        return;
    m_action = std::move(action);
    m_timer.start(timing::scaled(m_duration));
}

} // namespace zeph
