#include "dyn_mouse_scroll/dyn_mouse_scroll.h"

#include <QEvent>
#include <QWheelEvent>

namespace dyn_mouse_scroll {

DynMouseScroll::DynMouseScroll(ScrollPhysics touchPhysics, int scrollDurationMs, Builder builder, QWidget *parent)
    : QWidget(parent), m_builder(std::move(builder)), m_state(new ScrollState(touchPhysics, scrollDurationMs, this))
{
    // Rebuilt after the press that switched the physics has been delivered to the old view.
    connect(m_state, &ScrollState::physicsChanged, this, &DynMouseScroll::build, Qt::QueuedConnection);
    build();
}

void DynMouseScroll::build()
{
    const int offset = m_state->controller().bar() != nullptr ? m_state->controller().bar()->value() : 0;
    delete m_view;
    m_view = m_builder(m_state->controller(), m_state->physics());
    if (m_view == nullptr) {
        return;
    }
    m_view->setParent(this);
    m_view->setGeometry(rect());
    m_view->show();
    watch(m_view);
    if (auto *bar = m_state->controller().bar()) {
        bar->setValue(offset);
    }
}

void DynMouseScroll::watch(QWidget *widget)
{
    widget->installEventFilter(this);
    for (auto *child : widget->findChildren<QWidget *>()) {
        child->installEventFilter(this);
    }
}

QSize DynMouseScroll::sizeHint() const
{
    return m_view ? m_view->sizeHint() : QSize();
}

void DynMouseScroll::resizeEvent(QResizeEvent *)
{
    if (m_view) {
        m_view->setGeometry(rect());
    }
}

bool DynMouseScroll::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        m_state->handleTouchScroll();
    } else if (event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // The vertical wheel scrolls the list whatever its direction.
        const qreal delta = !wheel->pixelDelta().isNull() ? -wheel->pixelDelta().y()
                                                           : -wheel->angleDelta().y() / 120.0 * kPixelsPerNotch;
        if (delta != 0) {
            m_state->handleDesktopScroll(delta);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace dyn_mouse_scroll
