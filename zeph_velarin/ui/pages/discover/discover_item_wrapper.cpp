#include "ui/pages/discover/discover_item_wrapper.h"

#include "app_theme/app_colors.h"

#include <QPainter>

namespace zeph {

DiscoverItemWrapper::DiscoverItemWrapper(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DiscoverItemWrapper::setHovering(bool hovering)
{
    if (hovering != m_hovering) {
        m_hovering = hovering;
        update();
    }
}

QColor DiscoverItemWrapper::cardColor() const
{
    return QColor::fromRgba(m_hovering ? app_theme::AppColors::raised : app_theme::AppColors::panel);
}

void DiscoverItemWrapper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(cardColor());
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
}

} // namespace zeph
