#include "ui/screens/shell/bloc_main_window_nav.h"

#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"

namespace zeph {

namespace {
NavFrameState frameOf(const NavState &state)
{
    NavFrameState frame;
    frame.route = state.route;
    frame.shakeTime = state.shakeTime;
    frame.isVoiceFloatingWindow = state.isVoiceFloatingWindow;
    return frame;
}
} // namespace

BlocMainWindowNav::BlocMainWindowNav(NavBloc *bloc, QObject *parent)
    : MainWindowNav(parent)
    , m_bloc(bloc)
{
    if (m_bloc) {
        m_last = frameOf(m_bloc->state());
        connect(m_bloc, &bloc::BlocBase::stateChanged, this, [this] {
            const NavFrameState next = frameOf(m_bloc->state());
            if (next != m_last) {
                m_last = next;
                Q_EMIT stateChanged(next);
            }
        });
    }
    connect(&NavService::instance(), &NavService::windowSwitched, this, &MainWindowNav::windowSwitched);
}

NavFrameState BlocMainWindowNav::state() const
{
    return m_last;
}

bool BlocMainWindowNav::isVoiceFloatingWindow() const
{
    return NavService::instance().isVoiceFloatingWindow();
}

void BlocMainWindowNav::changeWindow(bool floating)
{
    if (m_bloc && !m_bloc->isClosed()) {
        m_bloc->add(NavChangedWindow{floating});
    }
}

} // namespace zeph
