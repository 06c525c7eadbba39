#include "ui/widgets/microphone_tester/microphone_tester_item.h"

#include "app_theme/app_colors.h"

#include <QPainter>
#include <QPainterPath>

namespace zeph {

using app_theme::AppColors;

MicrophoneTesterItem::MicrophoneTesterItem(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kWidth, kHeight);
}

void MicrophoneTesterItem::setLit(bool lit)
{
    if (m_lit != lit) {
        m_lit = lit;
        update();
    }
}

void MicrophoneTesterItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Unlit segments are half white, the colour of secondary text.
    painter.setBrush(QColor::fromRgba(m_lit ? AppColors::positive : AppColors::textSecondary));
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 3, 3);
    painter.drawPath(path);
}

} // namespace zeph
