#include "uikit/boxed_rows/boxed_text_with_icon.h"

#include <QPainter>

namespace ui {

BoxedTextWithIcon::BoxedTextWithIcon(BoxedTextWithIconProps props, QWidget *parent) : InteractiveView(parent)
{
    setCursor(Qt::PointingHandCursor);
    setProps(std::move(props));
}

void BoxedTextWithIcon::setProps(BoxedTextWithIconProps props)
{
    m_props = std::move(props);
    updateGeometry();
    update();
}

FixedIconProps BoxedTextWithIcon::iconProps() const
{
    FixedIconProps icon;
    icon.source = m_props.icon;
    icon.size = m_props.iconSize;
    icon.fit = m_props.fit;
    icon.colorType = IconColorType::normal;
    icon.baseColor = m_props.iconColor;
    icon.error = m_props.warning;
    icon.hover = isHovering();
    icon.pressed = isPressed();
    return icon;
}

FixedTextProps BoxedTextWithIcon::labelProps() const
{
    FixedTextProps label;
    label.text = m_props.text;
    label.style = m_props.style;
    label.centred = m_props.centred;
    label.warning = m_props.warning;
    label.hovering = isHovering();
    label.pressed = isPressed();
    label.maxLines = 1;
    return label;
}

QRectF BoxedTextWithIcon::iconRect() const
{
    const QSizeF icon = FixedIcon::extent(iconProps());
    if (m_props.iconAfterText) {
        return QRectF(QPointF(width() - icon.width(), 0), icon);
    }
    return QRectF(QPointF(0, 0), icon);
}

QSize BoxedTextWithIcon::sizeHint() const
{
    const QSizeF icon = FixedIcon::extent(iconProps());
    const QSizeF text = FixedText::measure(labelProps());
    return QSizeF(icon.width() + m_props.spacing + text.width(), qMax(icon.height(), text.height())).toSize();
}

void BoxedTextWithIcon::tapped(const QPoint &)
{
    if (m_props.action) {
        m_props.action();
    }
}

void BoxedTextWithIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF icon = iconRect();
    FixedIcon::paint(painter, icon.topLeft(), iconProps());
    const qreal textWidth = qMax<qreal>(0, width() - icon.width() - m_props.spacing);
    const qreal textLeft = m_props.iconAfterText ? 0 : icon.width() + m_props.spacing;
    FixedTextProps label = labelProps();
    FixedText::paint(painter, QRectF(textLeft, 0, textWidth, FixedText::rowHeight(label)), label);
}

} // namespace ui
