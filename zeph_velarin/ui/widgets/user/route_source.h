#pragma once

#include <QObject>
#include <QString>

namespace zeph {

/// The main window's current route, as the navigation service will publish it. The navigation
/// service is not part of the client yet; it implements this interface when it lands.
class RouteSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual QString routePath() const = 0;

Q_SIGNALS:
    void routePathChanged(const QString &path);
};

} // namespace zeph
