#include "uikit/small_views/app_vertical_divider.h"

#include <QPainter>

namespace ui {

AppVerticalDivider::AppVerticalDivider(std::optional<qreal> height, QColor color, qreal width, QWidget *parent)
    : QWidget(parent), m_color(std::move(color))
{
    setFixedWidth(qCeil(width));
    if (height) {
        setFixedHeight(qCeil(*height));
    } else {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

void AppVerticalDivider::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_color);
}

} // namespace ui
