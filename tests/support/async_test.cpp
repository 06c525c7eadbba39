#include "support/async_test.h"

namespace test_support {

std::chrono::milliseconds stretchedDeadline(std::chrono::milliseconds deadline)
{
    static const double scale = [] {
        bool ok = false;
        const double fromEnvironment = qEnvironmentVariable("WENDRO_TEST_DEADLINE_SCALE").toDouble(&ok);
        if (ok && fromEnvironment >= 1.0) {
            return fromEnvironment;
        }
        return double(WENDRO_TEST_SLOWDOWN); // 4 in sanitizer builds (cmake/WendroTesting.cmake)
    }();
    return std::chrono::milliseconds(static_cast<qint64>(static_cast<double>(deadline.count()) * scale));
}

bool waitFor(const std::function<bool()> &condition, std::chrono::milliseconds deadline)
{
    QDeadlineTimer timer(stretchedDeadline(deadline));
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
