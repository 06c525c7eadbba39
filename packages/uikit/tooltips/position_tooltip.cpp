#include "uikit/tooltips/position_tooltip.h"

namespace ui {

QPointF positionTooltip(const QSizeF &bubble, const QPointF &offset, const QSizeF &view, const QSizeF &overlay,
                        const QPointF &viewCentre, TooltipAlignType alignment)
{
    const qreal w = qMin(bubble.width(), overlay.width());
    const qreal h = qMin(bubble.height(), overlay.height());
    const qreal dx = offset.x();
    const qreal dy = offset.y();
    const qreal cx = viewCentre.x();
    const qreal cy = viewCentre.y();

    qreal y = cy - h / 2;
    if (dy > 0) {
        y = cy - view.height() / 2 - dy - h;
    } else if (dy < 0) {
        y = cy + view.height() / 2 - dy;
    }
    if (y > overlay.height() - h) {
        y = overlay.height() - h - 10;
    }
    if (y <= 0) {
        y = 10;
    }

    qreal x = cx - w / 2;
    if (alignment == TooltipAlignType::absolute) {
        x = cx - w / 2 + dx;
    } else if (dx > 0) {
        x = cx + view.width() / 2 + dx;
    } else if (dx < 0) {
        x = cx - view.width() / 2 + dx;
    }
    if (x > overlay.width() - w) {
        x = overlay.width() - w - 10;
    }
    if (x <= 0) {
        x = 10;
    }
    return {x, y};
}

} // namespace ui
