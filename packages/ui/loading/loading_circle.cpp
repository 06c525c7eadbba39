#include "ui/loading/loading_circle.h"

#include <QPainter>

namespace ui {

LoadingCircle::LoadingCircle(qreal diameter, QWidget *parent) : QWidget(parent)
{
    setFixedSize(qCeil(diameter), qCeil(diameter));
}

void LoadingCircle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(0xFF202020));
    painter.drawEllipse(QRectF(rect()));
}

} // namespace ui
