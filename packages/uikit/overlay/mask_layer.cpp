#include "uikit/overlay/mask_layer.h"

#include "app_theme/app_colors.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace ui {

MaskLayer::MaskLayer(QSizeF hole, bool circle, QWidget *parent) : QWidget(parent), m_hole(hole), m_circle(circle)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    parent->installEventFilter(this);
    follow();
}

void MaskLayer::setHole(QSizeF hole, bool circle)
{
    m_hole = hole;
    m_circle = circle;
    update();
}

void MaskLayer::follow()
{
    setGeometry(parentWidget()->rect().adjusted(-3, -3, 3, 3));
}

QRectF MaskLayer::frameRect() const
{
    const QPointF centre = QRectF(rect()).center();
    return {centre - QPointF(m_hole.width() / 2, m_hole.height() / 2), m_hole};
}

QPainterPath MaskLayer::holePath() const
{
    const QPointF centre = QRectF(rect()).center();
    QPainterPath path;
    if (m_circle) {
        const qreal radius = (qMin(m_hole.width(), m_hole.height()) - 4) / 2;
        path.addEllipse(centre, radius, radius);
    } else {
        const QSizeF clear(m_hole.width() - 4, m_hole.height() - 4);
        path.addRect(QRectF(centre - QPointF(clear.width() / 2, clear.height() / 2), clear));
    }
    return path;
}

bool MaskLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        follow();
    }
    return QWidget::eventFilter(watched, event);
}

void MaskLayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath whole;
    whole.addRect(QRectF(rect()));
    const QPainterPath shade = whole.subtracted(holePath());
    painter.fillPath(shade, QColor::fromRgba(AppColors::scrim));
    // The 3-px border lies inside the layer's edge, where the layer reaches past its parent.
    painter.save();
    painter.setClipPath(shade);
    painter.setPen(QPen(QColor::fromRgba(AppColors::panel), 3));
    painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    painter.restore();
    painter.setPen(QPen(QColor::fromRgba(app_theme::AppColors::textBright), 4));
    painter.setBrush(Qt::NoBrush);
    const QRectF frame = frameRect().adjusted(2, 2, -2, -2);
    if (m_circle) {
        const qreal diameter = qMin(m_hole.width(), m_hole.height()) - 4;
        painter.drawEllipse(frame.center(), diameter / 2, diameter / 2);
    } else {
        painter.drawRect(frame);
    }
}

} // namespace ui
