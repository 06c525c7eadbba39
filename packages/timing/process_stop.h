#pragma once

#include <QObject>

namespace timing {

/// The end of the process, announced to the waits that would otherwise outlive the event loop.
/// A coroutine suspended on a timer or a signal when the loop has ended is never resumed, and
/// its frame and all it holds stay behind; the waits of this package (`SignalWithin`, `pause`)
/// end with "did not come" at `stop()` instead, so those coroutines run to their end.
class ProcessStop final : public QObject {
    Q_OBJECT

public:
    /// The one announcer; made on first use and kept for the whole process.
    [[nodiscard]] static ProcessStop &instance();

    /// Ends every listening wait: those of this thread resume inside this call, those of other
    /// threads on their thread's next turn. Every wait begun afterwards ends at once. Called
    /// once the event loop has ended (the application's quit, the test main's end).
    static void stop();
    [[nodiscard]] static bool stopped();

    /// Test-only: waits listen again (after a test of `stop()` itself).
    static void resetForTest();

Q_SIGNALS:
    void stopping();

private:
    ProcessStop() = default;
};

} // namespace timing
