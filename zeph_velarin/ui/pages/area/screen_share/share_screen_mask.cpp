#include "ui/pages/area/screen_share/share_screen_mask.h"

#include "app_theme/app_colors.h"

#include <QLinearGradient>
#include <QPainter>

namespace zeph {

ShareScreenMask::ShareScreenMask(bool isBottom, QWidget *parent)
    : QWidget(parent)
    , m_bottom(isBottom)
{
    setFixedHeight(kHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShareScreenMask::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    const QColor clear = QColor::fromRgba(app_theme::AppColors::transparent);
    const QColor dark = QColor::fromRgba(app_theme::AppColors::shade);
    gradient.setColorAt(0, m_bottom ? clear : dark);
    gradient.setColorAt(1, m_bottom ? dark : clear);
    painter.fillRect(rect(), gradient);
}

} // namespace zeph
