#pragma once

#include "bloc/policy.h"

#include <QElapsedTimer>

#include <chrono>
#include <optional>

namespace zeph {

/// Leading-edge throttle for state-holder events: the policy drops events within the window
/// after a taken one.
[[nodiscard]] inline bloc::Policy throttleDroppable(std::chrono::milliseconds duration = std::chrono::seconds(2))
{
    return bloc::Policy::throttled(duration);
}

/// The second half of the rule for handlers that must also drop events while an earlier one
/// still runs: `tryBegin` at the top of the handler, `end` when it finishes.
class DroppableGate {
public:
    [[nodiscard]] bool tryBegin()
    {
        if (m_running)
            return false;
        m_running = true;
        return true;
    }
    void end() { m_running = false; }
    [[nodiscard]] bool isRunning() const { return m_running; }

private:
    bool m_running = false;
};

} // namespace zeph
