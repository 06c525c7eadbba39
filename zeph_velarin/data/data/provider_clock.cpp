#include "data/data/provider_clock.h"

#include "timing/durations.h"

#include <QDateTime>
#include <QTimer>

namespace zeph {

namespace {

class QtClockTimer final : public ClockTimer {
public:
    QtClockTimer(QObject *context, std::chrono::milliseconds period, std::function<void()> callback)
        : m_timer(new QTimer(context))
    {
        m_timer->setInterval(timing::scaled(period));
        QObject::connect(m_timer, &QTimer::timeout, m_timer, std::move(callback));
        m_timer->start();
    }
    ~QtClockTimer() override { stop(); }
    void stop() override
    {
        if (m_timer) {
            m_timer->stop();
            m_timer->deleteLater();
        }
        m_timer.clear();
    }

private:
    QPointer<QTimer> m_timer;
};

} // namespace

QtProviderClock::QtProviderClock(QObject *context)
    : m_context(context)
{
}

qint64 QtProviderClock::nowMs() const { return QDateTime::currentMSecsSinceEpoch(); }

void QtProviderClock::after(std::chrono::milliseconds delay, std::function<void()> callback)
{
    if (m_context) {
        QTimer::singleShot(timing::scaled(delay), m_context.data(), std::move(callback));
    }
}

std::unique_ptr<ClockTimer> QtProviderClock::every(std::chrono::milliseconds period, std::function<void()> callback)
{
    return std::make_unique<QtClockTimer>(m_context.data(), period, std::move(callback));
}

} // namespace zeph
