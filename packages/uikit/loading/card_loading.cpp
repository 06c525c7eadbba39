#include "uikit/loading/card_loading.h"

#include "uikit/loading/loading.h"
#include "app_theme/app_colors.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace ui {

CardLoading::CardLoading(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new Loading(50), 0, Qt::AlignCenter);
}

void CardLoading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 12, 12);
    painter.fillPath(path, QColor::fromRgba(AppColors::panel));
}

} // namespace ui
