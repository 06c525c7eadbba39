#pragma once

#include "ui/widgets/user/route_source.h"

namespace zeph {

/// The navigation service as the route source the pages follow.
class NavRouteSource final : public RouteSource {
    Q_OBJECT

public:
    explicit NavRouteSource(QObject *parent = nullptr);
    [[nodiscard]] QString routePath() const override;

    /// Makes the navigation service the pages' current route source (once per process).
    static void install();
};

} // namespace zeph
