#include "uikit/loading/loading_block.h"
#include "app_theme/app_colors.h"

#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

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
    painter.fillPath(path, QColor::fromRgba(AppColors::panel));
}

} // namespace ui
