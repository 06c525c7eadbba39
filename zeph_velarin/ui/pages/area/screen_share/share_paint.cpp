#include "ui/pages/area/screen_share/share_paint.h"

#include "app_theme/app_text_style.h"
#include "uikit/accessibility/painted_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace zeph::share_paint {

QFont font(qreal pixelSize, int weight)
{
    return app_theme::AppTextStyle::of(pixelSize, weight, app_theme::AppColors::lightText).font();
}

void text(QPainter &painter, const QRectF &box, const QString &text, const QColor &colour, qreal pixelSize, int weight,
          Qt::Alignment alignment)
{
    painter.save();
    painter.setFont(font(pixelSize, weight));
    painter.setPen(colour);
    const QString shown = QFontMetricsF(painter.font()).elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, int(alignment), shown);
    ui::accessibility::notePaintedText(painter, shown);
    painter.restore();
}

qreal textWidth(const QString &text, qreal pixelSize, int weight)
{
    return std::ceil(QFontMetricsF(font(pixelSize, weight)).horizontalAdvance(text));
}

} // namespace zeph::share_paint
