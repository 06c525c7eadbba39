#include "ui/screens/main_window/main_window_nav.h"

namespace zeph {

void LocalMainWindowNav::changeWindow(bool floating)
{
    NavFrameState next = m_state;
    next.isVoiceFloatingWindow = floating;
    setState(next);
}

void LocalMainWindowNav::setState(const NavFrameState &state)
{
    if (state == m_state) {
        return;
    }
    const bool switched = state.isVoiceFloatingWindow != m_state.isVoiceFloatingWindow;
    m_state = state;
    if (switched) {
        Q_EMIT windowSwitched(state.isVoiceFloatingWindow);
    }
    Q_EMIT stateChanged(state);
}

} // namespace zeph
