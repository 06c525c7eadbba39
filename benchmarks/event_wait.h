#pragma once

// Waiting for an effect in a benchmark: the event loop runs until it shows.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace bench {

/// Runs the event loop in slices of `sliceMs` until `done` holds or `timeoutMs` have passed;
/// whether `done` held. A shorter slice notices the effect sooner where its latency is measured.
inline bool runUntil(const std::function<bool()> &done, int timeoutMs, int sliceMs = 5)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, sliceMs);
    }
    return true;
}

} // namespace bench
