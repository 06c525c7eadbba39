#include "ui/screens/main_window/nav_bloc_main_window_nav.h"

#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"

namespace zeph {

NavBlocMainWindowNav::NavBlocMainWindowNav(NavBloc &nav, QObject *parent)
    : MainWindowNav(parent)
    , m_nav(&nav)
{
    m_last = state();
    connect(&nav, &bloc::BlocBase::stateChanged, this, [this] {
        const NavFrameState next = state();
        if (next != m_last) {
            m_last = next;
            Q_EMIT stateChanged(next);
        }
    });
    connect(&NavService::instance(), &NavService::windowSwitched, this, &MainWindowNav::windowSwitched);
}

NavFrameState NavBlocMainWindowNav::state() const
{
    if (!m_nav) {
        return m_last;
    }
    const NavState &nav = m_nav->state();
    return NavFrameState{nav.route, nav.shakeTime, nav.isVoiceFloatingWindow};
}

bool NavBlocMainWindowNav::isVoiceFloatingWindow() const
{
    return NavService::instance().isVoiceFloatingWindow();
}

void NavBlocMainWindowNav::changeWindow(bool floating)
{
    if (m_nav && !m_nav->isClosed()) {
        m_nav->add(NavChangedWindow{floating});
    }
}

} // namespace zeph
