#include "support/async_test.h"

namespace test_support {

bool waitFor(const std::function<bool()> &condition, std::chrono::milliseconds deadline)
{
    QDeadlineTimer timer(deadline);
    while (!condition()) {
        if (timer.hasExpired()) {
            return condition();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void processEventsFor(std::chrono::milliseconds duration)
{
    QDeadlineTimer timer(duration);
    while (!timer.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

bool flushPosted(std::chrono::milliseconds deadline)
{
    QObject context;
    bool arrived = false;
    QMetaObject::invokeMethod(&context, [&arrived] { arrived = true; }, Qt::QueuedConnection);
    return waitFor([&arrived] { return arrived; }, deadline);
}

} // namespace test_support
