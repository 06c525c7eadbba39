#include "ui/pages/area/screen_share/video_player_icon.h"

#include "app_theme/app_colors.h"
#include "uikit/text_and_icons/icon_painter.h"
#include "uikit/tooltips/tooltip_wrapper.h"

#include <QPainter>

namespace zeph {

namespace {
ui::TooltipWrapperProps tipProps(const QString &text)
{
    ui::TooltipWrapperProps props;
    props.text = text;
    props.offset = QPointF(0, 5);
    return props;
}
} // namespace

VideoPlayerIcon::VideoPlayerIcon(QString iconPath, std::function<void()> onTap, QString tooltip, QWidget *parent)
    : InteractiveView(parent)
    , m_icon(std::move(iconPath))
    , m_onTap(std::move(onTap))
    , m_tip(new ui::TooltipWrapper(this, tipProps(tooltip)))
{
    setFixedSize(kBox, kBox);
    setCursor(Qt::PointingHandCursor);
}

void VideoPlayerIcon::setIcon(const QString &iconPath)
{
    m_icon = iconPath;
    update();
}

void VideoPlayerIcon::setTooltip(const QString &tooltip)
{
    m_tip->setProps(tipProps(tooltip));
}

void VideoPlayerIcon::tapped(const QPoint &)
{
    if (const std::function<void()> onTap = m_onTap) {
        onTap();
    }
}

void VideoPlayerIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isPressed() || isHovering()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(isPressed() ? app_theme::AppColors::pressVeil : app_theme::AppColors::hoverVeil));
        painter.drawRoundedRect(QRectF(rect()), 4, 4);
    }
    const QRectF box((width() - kIconSize) / 2.0, (height() - kIconSize) / 2.0, kIconSize, kIconSize);
    ui::IconPainter::paint(painter, box, m_icon, ui::BoxFit::contain, QColor::fromRgba(app_theme::AppColors::textSecondary));
}

} // namespace zeph
