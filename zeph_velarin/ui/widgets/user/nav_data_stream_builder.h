#pragma once

#include "ui/widgets/user/image_label_provider.h"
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

    /// `routes`: the route followed (none: the content stays built whatever the route).
    NavDataStreamBuilder(Build child, QWidget *parent = nullptr, RouteSource *routes = nullptr);

    /// True when the path is empty or starts with the prefix (plain, case-sensitive).
    [[nodiscard]] static bool checkVisible(const QString &prefix, const QString &path);
    [[nodiscard]] bool isContentShown() const { return !m_content.isNull(); }
    [[nodiscard]] QWidget *content() const { return m_content; }
    /// Re-reads the label above (call after re-parenting; done automatically when shown).
    void dependenciesChanged();

protected:
    bool event(QEvent *event) override;

private:
    void apply();
    Build m_build;
    QPointer<RouteSource> m_routes;
    QPointer<ImageLabelProvider> m_provider;
    QString m_prefix;
    bool m_visible = false;
    QPointer<QWidget> m_content;
};

} // namespace zeph
