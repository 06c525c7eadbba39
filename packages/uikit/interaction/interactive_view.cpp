#include "uikit/interaction/interactive_view.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>

namespace ui {

InteractiveView::InteractiveView(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    connect(&m_state, &RegularItemStateMixin::changed, this, [this] { update(); });
}

void InteractiveView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (m_pointerInside) {
        return;
    }
    m_pointerInside = true;
    m_state.onEnter();
    pointerEntered();
}

void InteractiveView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    exitPointer();
}

void InteractiveView::exitPointer()
{
    if (!m_pointerInside) {
        return;
    }
    m_pointerInside = false;
    m_state.onExit();
    pointerExited();
}

void InteractiveView::hideEvent(QHideEvent *event)
{
    // A hidden view gets no leave event: drop its looks so it does not reappear hovered.
    QWidget::hideEvent(event);
    m_tapArmed = false;
    m_state.onTapUp();
    exitPointer();
}

void InteractiveView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // The press of a right click is followed by a context-menu request to the same view,
        // which would travel on to the parents (a message row opening its own menu under this
        // view's): a view that takes the click keeps it.
        setContextMenuPolicy(handlesSecondaryTaps() ? Qt::PreventContextMenu : Qt::DefaultContextMenu);
    }
    if (event->button() == Qt::RightButton && handlesSecondaryTaps()) {
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (!handlesTaps()) {
        event->ignore(); // a view that takes no taps leaves the press to its parents
        return;
    }
    event->accept();
    m_tapArmed = true;
    m_state.onTapDown();
    tapDown(event->position().toPoint());
}

void InteractiveView::mouseMoveEvent(QMouseEvent *event)
{
    // The press grabs the pointer, so Qt holds back leave and enter until release: track them
    // here so leaving with the button held clears the looks at once and cancels the tap.
    const bool inside = rect().contains(event->position().toPoint());
    if (event->buttons() != Qt::NoButton) {
        if (!inside && m_pointerInside) {
            if (m_tapArmed) {
                m_tapArmed = false;
                m_state.onTapUp();
            }
            exitPointer();
        } else if (inside && !m_pointerInside) {
            m_pointerInside = true;
            m_state.onEnter();
            pointerEntered();
        }
    } else if (inside && !m_pointerInside) {
        m_pointerInside = true;
        m_state.onEnter();
        pointerEntered();
    }
    QWidget::mouseMoveEvent(event);
}

void InteractiveView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    const bool inside = rect().contains(position);
    if (event->button() == Qt::RightButton && handlesSecondaryTaps()) {
        event->accept();
        if (inside) {
            secondaryTapped(position);
        }
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const bool completed = m_tapArmed && inside;
    m_state.onTapUp();
    m_tapArmed = false;
    if (completed) {
        const QPointer<InteractiveView> alive(this);
        tapped(position); // a tap may end this view
        if (!alive) {
            return;
        }
    }
    if (!inside) {
        exitPointer();
    }
}

} // namespace ui
