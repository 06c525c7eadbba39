#include "uikit/loading/loading_circle.h"
#include "app_theme/app_colors.h"

#include <QPainter>

using app_theme::AppColors;

namespace ui {

LoadingCircle::LoadingCircle(qreal diameter, QWidget *parent) : QWidget(parent)
{
    setFixedSize(qCeil(diameter), qCeil(diameter));
}

void LoadingCircle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::panel));
    painter.drawEllipse(QRectF(rect()));
}

} // namespace ui
