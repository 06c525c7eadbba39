#pragma once

#include "ui/widgets/user/route_source.h"

namespace zeph {

/// The navigation service as the route source the pages follow; the start-up code makes one
/// and hands it to the pages that empty themselves off their route.
class NavRouteSource final : public RouteSource {
    Q_OBJECT

public:
    explicit NavRouteSource(QObject *parent = nullptr);
    [[nodiscard]] QString routePath() const override;
};

} // namespace zeph
