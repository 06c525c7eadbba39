#include "ui/routes/customer_route_observer.h"

#include "logging/logger.h"

namespace zeph {

namespace {
const logging::Logger kRouteObserverLog(QStringLiteral("RouteObserver"));
} // namespace

CustomerRouteObserver &CustomerRouteObserver::instance()
{
    static CustomerRouteObserver observer;
    return observer;
}

void CustomerRouteObserver::setInitialRoute()
{
    if (m_current.isEmpty()) {
        publish(QStringLiteral("/pending"));
    }
}

void CustomerRouteObserver::didPush(const QString &route, const QString &previousRoute)
{
    kRouteObserverLog.info(QStringLiteral("didPush: ") + route + QStringLiteral(", previousRoute= ") + previousRoute);
    if (!route.isEmpty()) {
        publish(route);
    }
}

void CustomerRouteObserver::didReplace(const QString &newRoute, const QString &oldRoute)
{
    kRouteObserverLog.info(QStringLiteral("didReplace: new= ") + newRoute + QStringLiteral(", old= ") + oldRoute);
    if (!newRoute.isEmpty()) {
        publish(newRoute);
    }
}

void CustomerRouteObserver::publish(const QString &name)
{
    m_current = name;
    Q_EMIT routeChanged(name);
}

} // namespace zeph
