#include "uikit/small_views/online_icon.h"
#include "app_theme/app_colors.h"

#include <QPainter>

using app_theme::AppColors;

namespace ui {

OnlineIcon::OnlineIcon(QWidget *parent) : QWidget(parent)
{
    setFixedSize(16, 16);
}

void OnlineIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::onlineHalo));
    painter.drawEllipse(QPointF(8, 8), 4, 4);
    painter.setBrush(QColor::fromRgba(AppColors::online));
    painter.drawEllipse(QPointF(8, 8), 2, 2);
}

} // namespace ui
