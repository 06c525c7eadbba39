#include "ui/pages/chat/send_bar/addons/send_bar_overlay_item.h"

#include "app_theme/app_colors.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/tooltips/tooltip_wrapper.h"

#include <QPainter>
#include <QPainterPath>

namespace zeph {

using app_theme::AppColors;
namespace {

constexpr int kOverlayPadding = 10;
constexpr int kOverlayIconSize = 20;

} // namespace

SendBarOverlayItem::SendBarOverlayItem(Props props, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_props(std::move(props))
{
    setObjectName(QStringLiteral("SendBarOverlayItem"));
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    m_tooltip = new ui::TooltipWrapper(this, {m_props.tooltip.value_or(QString()), std::nullopt, QPointF(0, 4), 1});
}

void SendBarOverlayItem::setProps(Props props)
{
    m_props = std::move(props);
    ui::TooltipWrapperProps tip = m_tooltip->props();
    tip.text = m_props.tooltip.value_or(QString());
    m_tooltip->setProps(tip);
    update();
}

void SendBarOverlayItem::tapped(const QPoint &position)
{
    // A disabled item still takes the press (the popup stays put) but acts on nothing.
    if (m_props.disabled) {
        return;
    }
    // Copies: an action may close the popup this item lives in.
    const auto onTap = m_props.onTap;
    const auto onTapUp = m_props.onTapUp;
    const QPoint global = mapToGlobal(position);
    if (onTap) {
        onTap();
    }
    if (onTapUp) {
        onTapUp(global);
    }
}

void SendBarOverlayItem::paintRow(QPainter &painter, bool disabled, const QString &trailing)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hovered = isHovering();
    const bool pressed = isPressed();
    if (!disabled && (hovered || pressed)) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 4, 4);
        painter.fillPath(path, QColor::fromRgba(pressed ? AppColors::pressVeil : AppColors::hoverVeil));
    }
    QRgb textColor = AppColors::textStandard;
    if (disabled) {
        textColor = AppColors::textDisabled;
    } else if (pressed) {
        textColor = AppColors::textSecondary;
    } else if (hovered) {
        textColor = AppColors::textBright;
    }
    QFont font = this->font();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(textColor));
    const QFontMetrics metrics(font);
    const QRect titleBox(kOverlayPadding, 0, width() - 2 * kOverlayPadding - kOverlayIconSize - 4, height());
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(m_props.title, Qt::ElideRight, titleBox.width()));
    ui::accessibility::notePaintedText(painter, m_props.title);
    if (!trailing.isEmpty()) {
        const int x = kOverlayPadding + metrics.horizontalAdvance(m_props.title) + 2;
        painter.drawText(QRect(x, 0, 20, height()), Qt::AlignCenter, trailing);
    }
    if (!m_props.icon.isEmpty()) {
        ui::FixedIconProps icon;
        icon.source = m_props.icon;
        icon.size = kOverlayIconSize;
        icon.stateImages = m_props.ownColours;
        icon.hover = hovered && !disabled;
        icon.pressed = pressed && !disabled;
        icon.disabled = disabled;
        ui::FixedIcon::paint(painter, QPointF(width() - kOverlayPadding - kOverlayIconSize, (height() - kOverlayIconSize) / 2.0), icon);
    }
}

void SendBarOverlayItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintRow(painter, m_props.disabled, {});
}

} // namespace zeph
