#include "timing/process_stop.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace timing {

namespace {
std::atomic<bool> g_stopped{false};
} // namespace

ProcessStop &ProcessStop::instance()
{
    // Never deleted: waits on any thread may still look it up while the process ends.
    static ProcessStop *const announcer = [] {
        auto *made = new ProcessStop();
        // It belongs to the application's thread, whichever thread first asked for it.
        if (const QCoreApplication *application = QCoreApplication::instance(); application != nullptr) {
            made->moveToThread(application->thread());
        }
        return made;
    }();
    return *announcer;
}

void ProcessStop::stop()
{
    if (g_stopped.exchange(true)) {
        return;
    }
    Q_EMIT instance().stopping();
}

bool ProcessStop::stopped() { return g_stopped.load(); }

void ProcessStop::resetForTest() { g_stopped.store(false); }

} // namespace timing
