#pragma once

#include "ui/widgets/user/route_source.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace zeph {

/// Empties a page that the main window keeps alive while another route is on screen, so its
/// content (subscriptions and pictures included) is dropped until its route comes back.
class NavDataStreamBuilder final : public QWidget {
    Q_OBJECT
public:
    using Build = std::function<QWidget *()>;

    /// `routeLabel`: the route of the page the builder sits in ("/chat"); its content shows while
    /// the route starts with it. `routes`: the route followed (none: the content stays built
    /// whatever the route).
    NavDataStreamBuilder(QString routeLabel, Build child, QWidget *parent = nullptr, RouteSource *routes = nullptr);

    /// True when the path is empty or starts with the prefix (plain, case-sensitive).
    [[nodiscard]] static bool checkVisible(const QString &prefix, const QString &path);
    [[nodiscard]] bool isContentShown() const { return !m_content.isNull(); }
    [[nodiscard]] QWidget *content() const { return m_content; }

private:
    void apply();
    Build m_build;
    QPointer<RouteSource> m_routes;
    QString m_prefix;
    bool m_visible = false;
    QPointer<QWidget> m_content;
};

} // namespace zeph
