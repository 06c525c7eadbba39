#include "logic/mixin/app_focus_cubit.h"

#include <chrono>

namespace zeph {

AppFocusCubit::AppFocusCubit(QObject *parent, Clock clock)
    : Cubit(AppFocusState{}, parent)
    , m_clock(std::move(clock))
{
    if (!m_clock) {
        m_clock = [] {
            return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        };
    }
}

qint64 AppFocusCubit::nextTime()
{
    m_lastTime = std::max(m_clock(), m_lastTime + 1);
    return m_lastTime;
}

void AppFocusCubit::requestSendBarTextFieldFocus(bool includeExpanded)
{
    AppFocusState next = state();
    next.requestSendBarTextFieldFocusTime = nextTime();
    if (includeExpanded) {
        next.requestSendBarTextFieldExpandedFocusTime = next.requestSendBarTextFieldFocusTime;
    }
    emitState(next);
}

void AppFocusCubit::requestSendBarTextFieldExpandedFocus()
{
    AppFocusState next = state();
    next.requestSendBarTextFieldExpandedFocusTime = nextTime();
    emitState(next);
}

void AppFocusCubit::requestMessageListSelectionAreaFocus()
{
    AppFocusState next = state();
    next.requestMessageListSelectionAreaFocusTime = nextTime();
    emitState(next);
}

} // namespace zeph
