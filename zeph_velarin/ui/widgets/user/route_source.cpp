#include "ui/widgets/user/route_source.h"

#include <QPointer>

namespace zeph {

namespace {
QPointer<RouteSource> g_routes;
} // namespace

RouteSource *RouteSource::current()
{
    return g_routes.data();
}

void RouteSource::setCurrent(RouteSource *source)
{
    g_routes = source;
}

} // namespace zeph
