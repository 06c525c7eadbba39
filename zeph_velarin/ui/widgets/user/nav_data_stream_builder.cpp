#include "ui/widgets/user/nav_data_stream_builder.h"

#include "env_service/env_service.h"

#include <QEvent>
#include <QVBoxLayout>

namespace zeph {

NavDataStreamBuilder::NavDataStreamBuilder(Build child, QWidget *parent, RouteSource *routes)
    : QWidget(parent)
    , m_build(std::move(child))
    , m_routes(routes)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_routes) {
        connect(m_routes, &RouteSource::routePathChanged, this, [this](const QString &path) {
            m_visible = checkVisible(m_prefix, path);
            apply();
        });
    }
    dependenciesChanged();
}

bool NavDataStreamBuilder::checkVisible(const QString &prefix, const QString &path)
{
    return path.isEmpty() || path.startsWith(prefix, Qt::CaseSensitive);
}

void NavDataStreamBuilder::dependenciesChanged()
{
    auto *provider = ImageLabelProvider::maybeOf(this);
    if (provider != m_provider) {
        if (m_provider) {
            disconnect(m_provider, nullptr, this, nullptr);
        }
        m_provider = provider;
        if (provider != nullptr) {
            connect(provider, &ImageLabelProvider::labelChanged, this, &NavDataStreamBuilder::dependenciesChanged);
        }
    }
    m_prefix = provider != nullptr ? provider->label() : QString();
    m_visible = checkVisible(m_prefix, m_routes ? m_routes->routePath() : QString());
    apply();
}

bool NavDataStreamBuilder::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        dependenciesChanged();
    }
    return QWidget::event(event);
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
