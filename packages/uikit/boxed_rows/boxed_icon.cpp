#include "uikit/boxed_rows/boxed_icon.h"
#include "app_theme/app_colors.h"

#include <QPainter>
#include <QPointer>

using app_theme::AppColors;

namespace ui {

BoxedIcon::BoxedIcon(BoxedIconProps props, QWidget *parent) : InteractiveView(parent)
{
    m_tooltip = new TooltipWrapper(this, {});
    setProps(std::move(props));
}

void BoxedIcon::setProps(BoxedIconProps props)
{
    if (props.source.isEmpty()) {
        throw FixedIconSrcMissingError();
    }
    m_props = std::move(props);
    if (m_props.onTap || m_props.onTapUp || !m_props.tooltip.isEmpty()) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
    m_tooltip->setProps({
        .text = m_props.tooltip,
        .maxSize = m_props.tooltipConstraints,
        .offset = m_props.tooltipOffset.value_or(QPointF(0, 0)),
        .maxLines = 50,
        .alignment = TooltipAlignType::frame,
    });
    updateGeometry();
    update();
}

FixedIconProps BoxedIcon::iconProps() const
{
    FixedIconProps icon;
    icon.source = m_props.source;
    icon.size = m_props.size;
    icon.fit = m_props.fit;
    icon.stateImages = m_props.stateImages;
    icon.colorType = m_props.colorType;
    icon.baseColor = m_props.color.value_or(QColor::fromRgba(AppColors::textSecondary));
    icon.hoverBackground = m_props.hoverBackground;
    icon.pressed = isPressed();
    icon.hover = isHovering() || m_props.selected;
    return icon;
}

QSize BoxedIcon::sizeHint() const
{
    return FixedIcon::extent(iconProps()).toSize();
}

void BoxedIcon::tapDown(const QPoint &position)
{
    if (m_props.onTapDown) {
        m_props.onTapDown(position);
    }
}

void BoxedIcon::tapped(const QPoint &position)
{
    const QPointer<BoxedIcon> alive(this);
    if (m_props.onTap) {
        m_props.onTap(); // may end this icon
    }
    if (alive && m_props.onTapUp) {
        m_props.onTapUp(position);
    }
}

void BoxedIcon::secondaryTapped(const QPoint &position)
{
    if (m_props.onSecondaryTap) {
        m_props.onSecondaryTap(position);
    }
}

void BoxedIcon::pointerEntered()
{
    if (m_props.onEnter) {
        m_props.onEnter();
    }
}

void BoxedIcon::pointerExited()
{
    if (m_props.onExit) {
        m_props.onExit();
    }
}

void BoxedIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const FixedIconProps icon = iconProps();
    const QSizeF size = FixedIcon::extent(icon);
    FixedIcon::paint(painter, QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), icon);
}

} // namespace ui
