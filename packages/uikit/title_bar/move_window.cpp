#include "uikit/title_bar/move_window.h"

#include "uikit/title_bar/window_operations.h"

#include <QHBoxLayout>
#include <QMouseEvent>

namespace ui {

MoveWindow::MoveWindow(bool doubleClickMaximize, QWidget *child, QWidget *parent)
    : QWidget(parent), m_doubleClickMaximize(doubleClickMaximize)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (child) {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(child);
    }
}

void MoveWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    m_systemMove = false;
    m_pressGlobal = event->globalPosition().toPoint();
    m_windowStart = window()->pos();
    event->accept();
}

void MoveWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed) {
        event->ignore();
        return;
    }
    const QPoint delta = event->globalPosition().toPoint() - m_pressGlobal;
    if (!m_systemMove && delta.manhattanLength() > 0) {
        // The window system moves the window when it can; otherwise follow the pointer ourselves.
        m_systemMove = WindowOperations::instance().startDragging(window());
        if (m_systemMove) {
            m_pressed = false;
            return;
        }
    }
    window()->move(m_windowStart + delta);
}

void MoveWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    event->ignore();
}

void MoveWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_doubleClickMaximize || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    auto &service = WindowOperations::instance();
    if (service.isMaximized(window())) {
        service.unmaximize(window());
    } else {
        service.maximize(window());
    }
    event->accept();
}

} // namespace ui
