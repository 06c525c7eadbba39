#include "ui/small_views/online_icon.h"

#include <QPainter>

namespace ui {

OnlineIcon::OnlineIcon(QWidget *parent) : QWidget(parent)
{
    setFixedSize(16, 16);
}

void OnlineIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(0x4D00B176));
    painter.drawEllipse(QPointF(8, 8), 4, 4);
    painter.setBrush(QColor::fromRgba(0xFF00B176));
    painter.drawEllipse(QPointF(8, 8), 2, 2);
}

} // namespace ui
