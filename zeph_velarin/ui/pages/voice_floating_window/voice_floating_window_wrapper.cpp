#include "ui/pages/voice_floating_window/voice_floating_window_wrapper.h"

#include "app_theme/app_colors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace zeph {

VoiceFloatingWindowWrapper::VoiceFloatingWindowWrapper(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VoiceFloatingWindowWrapper"));
    setAttribute(Qt::WA_TranslucentBackground);
}

void VoiceFloatingWindowWrapper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(app_theme::AppColors::panel));
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

void VoiceFloatingWindowWrapper::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // The window system moves the window itself where it can; otherwise the drag moves it here.
    QWindow *handle = window()->windowHandle();
    m_dragging = handle == nullptr || !handle->startSystemMove();
    m_pressGlobal = event->globalPosition().toPoint();
    m_windowStart = window()->pos();
}

void VoiceFloatingWindowWrapper::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        window()->move(m_windowStart + event->globalPosition().toPoint() - m_pressGlobal);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void VoiceFloatingWindowWrapper::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

} // namespace zeph
