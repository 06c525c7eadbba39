#include "uikit/text_and_icons/fixed_icon.h"

#include "uikit/text_and_icons/asset_paths.h"
#include "uikit/text_and_icons/icon_painter.h"
#include "app_theme/app_colors.h"

#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace ui {

FixedIcon::FixedIcon(FixedIconProps props, QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setProps(std::move(props));
}

void FixedIcon::setProps(FixedIconProps props)
{
    if (props.source.isEmpty()) {
        throw FixedIconSrcMissingError();
    }
    const bool resized = props.size != m_props.size || props.source != m_props.source;
    m_props = std::move(props);
    if (resized) {
        updateGeometry();
    }
    update();
}

IconColorGroup FixedIcon::colorGroup(const FixedIconProps &props)
{
    return iconColorGroup(props.error ? IconColorType::error : props.colorType, props.baseColor);
}

QColor FixedIcon::color(const FixedIconProps &props)
{
    if (props.disabled) {
        return QColor::fromRgba(AppColors::textSecondary);
    }
    const IconColorGroup group = colorGroup(props);
    // The checked group has no selected colour: a selected checked icon keeps its default look.
    if (props.selected && group.selected) {
        return *group.selected;
    }
    if (props.pressed) {
        return group.pressed;
    }
    if (props.hover) {
        return group.hover;
    }
    return group.normal;
}

std::optional<QColor> FixedIcon::colorFilter(const FixedIconProps &props)
{
    if (props.stateImages) {
        return std::nullopt;
    }
    return color(props);
}

QString FixedIcon::stateSource(const FixedIconProps &props)
{
    if (!props.stateImages) {
        return props.source;
    }
    if (props.disabled || props.pressed) {
        return AssetPaths::pressed(props.source);
    }
    if (props.hover) {
        return AssetPaths::hovering(props.source);
    }
    return props.source;
}

qreal FixedIcon::radiusForSize(qreal size)
{
    if (size < 14) {
        return 2;
    }
    if (size < 20) {
        return 3;
    }
    if (size < 24) {
        return 4;
    }
    if (size < 32) {
        return 6;
    }
    if (size < 42) {
        return 8;
    }
    if (size < 46) {
        return 10;
    }
    return 12;
}

QColor FixedIcon::backgroundColor(const FixedIconProps &props)
{
    if (!props.size || !props.hoverBackground) {
        return Qt::transparent;
    }
    if (props.pressed) {
        return QColor::fromRgba(AppColors::pressVeil);
    }
    if (props.hover) {
        return QColor::fromRgba(AppColors::hoverVeil);
    }
    return Qt::transparent;
}

QSizeF FixedIcon::extent(const FixedIconProps &props)
{
    if (props.size) {
        return {*props.size, *props.size};
    }
    return IconPainter::naturalSize(props.source);
}

void FixedIcon::paint(QPainter &painter, const QPointF &topLeft, const FixedIconProps &props)
{
    if (props.source.isEmpty()) {
        throw FixedIconSrcMissingError();
    }
    const QRectF box(topLeft, extent(props));
    const QColor background = backgroundColor(props);
    if (background.alpha() > 0) {
        QPainterPath path;
        const qreal radius = radiusForSize(*props.size);
        path.addRoundedRect(box, radius, radius);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(path, background);
        painter.restore();
    }
    IconPainter::paint(painter, box, stateSource(props), props.fit, colorFilter(props));
}

QSize FixedIcon::sizeHint() const
{
    return extent(m_props).toSize();
}

void FixedIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QSizeF size = extent(m_props);
    paint(painter, QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), m_props);
}

} // namespace ui
