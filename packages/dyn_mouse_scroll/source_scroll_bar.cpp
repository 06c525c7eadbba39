#include "dyn_mouse_scroll/source_scroll_bar.h"

#include "app_theme/app_colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionSlider>

using app_theme::AppColors;

namespace dyn_mouse_scroll {

SourceScrollBar::SourceScrollBar(QWidget *parent) : QScrollBar(Qt::Vertical, parent) {}

QRect SourceScrollBar::thumbRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove(0, 0, width(), height());
    const int range = maximum() - minimum();
    const int length = range <= 0 ? height() : qMax(20, height() * pageStep() / (range + pageStep()));
    const int top = range <= 0 ? 0 : (height() - length) * (value() - minimum()) / range;
    return QRect(width() - 10, groove.top() + top, 5, length);
}

void SourceScrollBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(thumbRect()), 4, 4);
    painter.fillPath(path, QColor::fromRgba(AppColors::textStandard));
}

} // namespace dyn_mouse_scroll
