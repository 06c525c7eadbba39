#include "ui/nav/nav_route_source.h"

#include "logic/bloc/nav/nav_service.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(NavRouteSource, PagesFollowTheNavigationService)
{
    zeph::NavService &service = zeph::NavService::instance();
    service.resetForTest();
    zeph::NavRouteSource routes;
    zeph::RouteSource *source = &routes;
    QSignalSpy changes(source, &zeph::RouteSource::routePathChanged);

    service.setRoutePath("/chat/friend");
    service.setRoutePath("/chat/friend");
    EXPECT_EQ(source->routePath(), "/chat/friend");
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toString(), "/chat/friend");
    service.resetForTest();
}

} // namespace
