#include "ui_user/background_box.h"
#include "app_theme/app_colors.h"

#include <QPainter>
#include <QVBoxLayout>

using app_theme::AppColors;

namespace ui_user {

BackgroundBox::BackgroundBox(QWidget *child, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
}

void BackgroundBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::panel));
    painter.drawRoundedRect(QRectF(rect()), 4, 4);
}

} // namespace ui_user
