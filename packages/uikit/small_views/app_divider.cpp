#include "uikit/small_views/app_divider.h"

#include <QPainter>

namespace ui {

AppDivider::AppDivider(qreal height, std::optional<qreal> width, QColor color, QWidget *parent)
    : QWidget(parent), m_color(std::move(color))
{
    setFixedHeight(qCeil(height));
    if (width) {
        setFixedWidth(qCeil(*width));
    } else {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
}

void AppDivider::setColor(QColor color)
{
    m_color = std::move(color);
    update();
}

void AppDivider::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_color);
}

} // namespace ui
