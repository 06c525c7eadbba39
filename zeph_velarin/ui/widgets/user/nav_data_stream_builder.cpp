#include "ui/widgets/user/nav_data_stream_builder.h"

#include "env_service/env_service.h"

#include <QVBoxLayout>

namespace zeph {

NavDataStreamBuilder::NavDataStreamBuilder(QString routeLabel, Build child, QWidget *parent, RouteSource *routes)
    : QWidget(parent)
    , m_build(std::move(child))
    , m_routes(routes)
    , m_prefix(std::move(routeLabel))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_routes) {
        connect(m_routes, &RouteSource::routePathChanged, this, [this](const QString &path) {
            m_visible = checkVisible(m_prefix, path);
            apply();
        });
    }
    m_visible = checkVisible(m_prefix, m_routes ? m_routes->routePath() : QString());
    apply();
}

bool NavDataStreamBuilder::checkVisible(const QString &prefix, const QString &path)
{
    return path.isEmpty() || path.startsWith(prefix, Qt::CaseSensitive);
}

void NavDataStreamBuilder::apply()
{
    // Both switches are read at each rebuild.
    const bool show = !env_service::EnvService::enableForceNavSizedBox()
                      && (env_service::EnvService::forceCloseLowMemoryInMainWindow() || m_visible);
    if (show == isContentShown()) {
        return;
    }
    if (show) {
        m_content = m_build ? m_build() : nullptr;
        if (m_content) {
            layout()->addWidget(m_content);
        }
    } else {
        layout()->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
        m_content.clear();
    }
}

} // namespace zeph
