#include "ui/pages/area/screen_share/screen_share_source_tab.h"

#include "app_theme/app_colors.h"
#include "ui/pages/area/screen_share/share_paint.h"

#include <QPainter>

namespace zeph {

ScreenShareSourceTab::ScreenShareSourceTab(QString text, std::function<void()> onTap, QWidget *parent)
    : InteractiveView(parent)
    , m_text(std::move(text))
    , m_onTap(std::move(onTap))
    , m_idle(app_theme::AppColors::shareTabIdle)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

QSize ScreenShareSourceTab::sizeHint() const
{
    return {int(share_paint::textWidth(m_text, 14, 500)), 26};
}

void ScreenShareSourceTab::setSelected(bool selected)
{
    if (m_selected != selected) {
        m_selected = selected;
        update();
    }
}

void ScreenShareSourceTab::setIdleColour(QRgb colour)
{
    m_idle = colour;
    update();
}

void ScreenShareSourceTab::tapped(const QPoint &)
{
    if (const std::function<void()> onTap = m_onTap) {
        onTap();
    }
}

void ScreenShareSourceTab::paintEvent(QPaintEvent *)
{
    using app_theme::AppColors;
    QPainter painter(this);
    share_paint::text(painter, QRectF(0, 0, width(), 22), m_text,
                      QColor::fromRgba(m_selected ? AppColors::lightText : m_idle), 14, 500, Qt::AlignCenter);
    if (m_selected) {
        painter.fillRect(QRectF((width() - 16) / 2.0, height() - 2, 16, 2), QColor::fromRgba(AppColors::accent));
    }
}

} // namespace zeph
