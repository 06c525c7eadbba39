#include "ui/routes/route_data_stream_builder.h"

#include "env_service/env_service.h"
#include "logging/logger.h"
#include "ui/routes/customer_route_observer.h"

namespace zeph {

namespace {
const logging::Logger kRouteStreamLog(QStringLiteral("route_data_stream_builder"));
} // namespace

RouteDataStreamBuilder::RouteDataStreamBuilder(const QString &path, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_path(CustomerRouteObserver::instance().current())
    , m_child(child)
{
    Q_UNUSED(path); // the first comparison is with the name current when the screen is made
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_empty = new QWidget(this);
    m_stack->addWidget(m_empty);
    if (m_child) {
        m_stack->addWidget(m_child);
    }
    connect(&CustomerRouteObserver::instance(), &CustomerRouteObserver::routeChanged, this, &RouteDataStreamBuilder::render);
    render(m_path);
}

void RouteDataStreamBuilder::setPath(const QString &path, QWidget *child)
{
    if (child != m_child) {
        if (m_child) {
            m_child->deleteLater();
        }
        m_child = child;
        if (m_child) {
            m_stack->addWidget(m_child);
        }
    }
    m_path = path;
    render(CustomerRouteObserver::instance().current());
}

bool RouteDataStreamBuilder::showsChild() const
{
    return m_showing;
}

void RouteDataStreamBuilder::render(const QString &value)
{
    if (env_service::EnvService::enableForceRouteSizedBox() || !m_child) {
        m_showing = false;
        m_stack->setCurrentWidget(m_empty);
        return;
    }
    if (value.startsWith(m_path)) {
        m_showing = true;
        m_stack->setCurrentWidget(m_child);
        return;
    }
    m_showing = false;
    kRouteStreamLog.warning(m_path + QStringLiteral(" has been clear current router is ") + value);
    m_stack->setCurrentWidget(m_empty);
}

} // namespace zeph
