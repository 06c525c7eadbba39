#include "logic/mixin/page_focus_wrapper.h"

#include "logic/bloc/nav/nav_bloc.h"
#include "logging/logger.h"

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>

namespace zeph {

namespace {
const logging::Logger kPageFocusWrapperLog(QStringLiteral("focus"));
} // namespace

PageFocusWrapper::PageFocusWrapper(QString routePrefix, QWidget *child, NavBloc &nav, QWidget *parent)
    : QWidget(parent)
    , m_prefix(std::move(routePrefix))
    , m_nav(&nav)
    , m_lastRoute(nav.state().route)
{
    setObjectName(m_prefix);
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child != nullptr) {
        layout->addWidget(child);
    }
    connect(&nav, &bloc::BlocBase::stateChanged, this, [this] {
        if (!m_nav) {
            return;
        }
        const QString route = m_nav->state().route;
        const bool entered = !m_lastRoute.startsWith(m_prefix) && route.startsWith(m_prefix);
        m_lastRoute = route;
        if (entered) {
            requestFocus();
        }
    });
}

bool PageFocusWrapper::hasPageFocus() const
{
    const QWidget *focused = QApplication::focusWidget();
    return focused != nullptr && (focused == this || isAncestorOf(focused));
}

void PageFocusWrapper::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        // After the first frame, as the page appears.
        QTimer::singleShot(0, this, &PageFocusWrapper::requestFocus);
    }
}

void PageFocusWrapper::requestFocus()
{
    kPageFocusWrapperLog.warning(QStringLiteral("focusing ") + m_prefix + QStringLiteral(" "));
    if (!m_nav || hasPageFocus() || !m_nav->state().route.startsWith(m_prefix)) {
        return;
    }
    setFocus(Qt::OtherFocusReason);
    Q_EMIT focusRequested();
}

} // namespace zeph
