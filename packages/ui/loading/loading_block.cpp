#include "ui/loading/loading_block.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

LoadingBlock::LoadingBlock(qreal width, qreal height, QWidget *parent) : QWidget(parent)
{
    setFixedSize(qCeil(width), qCeil(height));
}

void LoadingBlock::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), radius(), radius());
    painter.fillPath(path, QColor::fromRgba(0xFF202020));
}

} // namespace ui
