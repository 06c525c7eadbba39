#include "uikit/badges/dots_end.h"
#include "app_theme/app_colors.h"

#include <QPainter>

using app_theme::AppColors;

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
    painter.setBrush(QColor::fromRgba(AppColors::panel));
    painter.drawEllipse(QRectF(0, 0, 30, 30));
    constexpr qreal dot = 2.5;
    constexpr qreal gap = 2.5;
    const qreal rowWidth = 3 * dot + 2 * gap;
    painter.setBrush(QColor::fromRgba(AppColors::textSecondary));
    for (int i = 0; i < 3; ++i) {
        painter.drawEllipse(QRectF((30 - rowWidth) / 2 + i * (dot + gap), (30 - dot) / 2, dot, dot));
    }
}

} // namespace ui
