#include "logic/bloc/nav/nav_service.h"

#include "etc/toast/toast_service.h"
#include "logic/bloc/nav/nav_state.h"
#include "uikit/dialogs/dialog_services.h"

namespace zeph {

NavService &NavService::instance()
{
    static NavService *service = [] {
        auto *created = new NavService();
        created->installHooks();
        return created;
    }();
    return *service;
}

void NavService::installHooks()
{
    const auto floating = [] { return NavService::instance().isVoiceFloatingWindow(); };
    ToastService::setFloatingWindowQuery(floating);
    ui::DialogServices::instance().isVoiceFloatingWindow = floating;
}

QString NavService::nowAreaId() const
{
    return NavRoutes::areaIdOf(m_routePath);
}

bool NavService::isAreaDetail() const
{
    return m_routePath.startsWith(NavRoutes::areaDetail);
}

void NavService::setRoutePath(const QString &path)
{
    if (path == m_routePath) {
        return;
    }
    m_routePath = path;
    Q_EMIT routePathChanged(m_routePath);
}

void NavService::setVoiceFloatingWindow(bool floating)
{
    if (floating == m_isVoiceFloatingWindow) {
        return;
    }
    m_isVoiceFloatingWindow = floating;
    Q_EMIT windowSwitched(m_isVoiceFloatingWindow);
}

void NavService::reset()
{
    setVoiceFloatingWindow(false);
    m_routePath.clear();
}

void NavService::resetForTest()
{
    m_routePath.clear();
    m_isVoiceFloatingWindow = false;
}

} // namespace zeph
