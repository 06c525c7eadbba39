#include "select/scale_effect.h"

#include <QPainter>

namespace select_ui {

void ScaleEffect::setScale(qreal scale)
{
    m_scale = scale;
    update();
}

void ScaleEffect::draw(QPainter *painter)
{
    if (m_scale >= 1.0) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset);
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->translate(offset);
    painter->scale(m_scale, m_scale);
    painter->drawPixmap(0, 0, pixmap);
    painter->restore();
}

} // namespace select_ui
