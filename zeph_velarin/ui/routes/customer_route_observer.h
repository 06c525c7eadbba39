#pragma once

#include <QObject>
#include <QString>

namespace zeph {

/// The process-wide record of the current route name, published to the route-bound wrappers.
class CustomerRouteObserver final : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] static CustomerRouteObserver &instance();

    /// When no name is known yet, "/pending" becomes the current one and is published.
    void setInitialRoute();
    void didPush(const QString &route, const QString &previousRoute);
    void didReplace(const QString &newRoute, const QString &oldRoute);
    [[nodiscard]] const QString &current() const { return m_current; }

    /// Test-only: back to no name.
    void resetForTest() { m_current.clear(); }

Q_SIGNALS:
    void routeChanged(const QString &name);

private:
    CustomerRouteObserver() = default;
    void publish(const QString &name);

    QString m_current;
};

} // namespace zeph
