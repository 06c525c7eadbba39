#include "ui/nav/nav_route_source.h"

#include "logic/bloc/nav/nav_service.h"

namespace zeph {

NavRouteSource::NavRouteSource(QObject *parent)
    : RouteSource(parent)
{
    connect(&NavService::instance(), &NavService::routePathChanged, this, &RouteSource::routePathChanged);
}

QString NavRouteSource::routePath() const
{
    return NavService::instance().routePath();
}

} // namespace zeph
