#include "ui_user/border_outline.h"
#include "app_theme/app_colors.h"

#include <QPainter>
#include <QVBoxLayout>

using app_theme::AppColors;

namespace ui_user {

BorderOutline::BorderOutline(QWidget *child, bool show, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_show(show)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
}

void BorderOutline::setShow(bool show)
{
    if (m_show != show) {
        m_show = show;
        update();
    }
}

void BorderOutline::paintEvent(QPaintEvent *)
{
    if (!m_show) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(AppColors::textStandard), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

} // namespace ui_user
