#include "ui/badges/dots_end.h"

#include <QPainter>

namespace ui {

DotsEnd::DotsEnd(QWidget *parent) : QWidget(parent)
{
    setFixedSize(30, 30);
}

void DotsEnd::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(0xFF202020));
    painter.drawEllipse(QRectF(0, 0, 30, 30));
    constexpr qreal dot = 2.5;
    constexpr qreal gap = 2.5;
    const qreal rowWidth = 3 * dot + 2 * gap;
    painter.setBrush(QColor::fromRgba(0x80FFFFFF));
    for (int i = 0; i < 3; ++i) {
        painter.drawEllipse(QRectF((30 - rowWidth) / 2 + i * (dot + gap), (30 - dot) / 2, dot, dot));
    }
}

} // namespace ui
