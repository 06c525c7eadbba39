#include "uikit/buttons/button.h"

#include "app_theme/app_colors.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {
namespace {

constexpr qreal kIconGap = 6;

FixedTextProps labelProps(const QString &text, const QColor &color)
{
    FixedTextProps props;
    props.text = text;
    props.style = app_theme::AppTextStyle::standard().withColor(color);
    props.maxLines = 1;
    return props;
}

} // namespace

Button::Button(ButtonProps props, QWidget *parent) : InteractiveView(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setProps(std::move(props));
}

void Button::setProps(ButtonProps props)
{
    m_props = std::move(props);
    if (m_props.action) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
    setFixedHeight(qCeil(m_props.height));
    if (m_props.width) {
        setFixedWidth(qCeil(*m_props.width));
    }
    updateGeometry();
    update();
}

QColor Button::backgroundColor() const
{
    const ButtonColors colors = buttonColors(m_props.type);
    if (!m_props.action) {
        return colors.backgroundUnavailable;
    }
    if (isPressed()) {
        return colors.backgroundPressed;
    }
    if (isHovering() || m_props.selected) {
        return colors.backgroundHover;
    }
    return colors.backgroundNormal;
}

QColor Button::labelColor() const
{
    const ButtonColors colors = buttonColors(m_props.type);
    if (!m_props.action) {
        return colors.labelUnavailable;
    }
    if (isPressed()) {
        return colors.labelPressed;
    }
    if (isHovering() || m_props.selected) {
        return colors.labelHover;
    }
    return colors.labelNormal;
}

qreal Button::cornerRadius() const
{
    return buttonColors(m_props.type).pill ? m_props.height / 2 : 8;
}

QSize Button::sizeHint() const
{
    qreal content = FixedText::measure(labelProps(m_props.text, QColor::fromRgba(app_theme::AppColors::textBright))).width();
    if (!m_props.icon.isEmpty()) {
        content += m_props.iconSize.value_or(16) + kIconGap;
    }
    const qreal width = m_props.width.value_or(content + m_props.padding.left() + m_props.padding.right());
    return QSize(qCeil(width), qCeil(m_props.height));
}

void Button::tapped(const QPoint &)
{
    if (m_props.action) {
        m_props.action();
    }
}

void Button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius(), cornerRadius());
    painter.fillPath(shape, backgroundColor());

    const QRectF inner = QRectF(rect()).marginsRemoved(m_props.padding);
    const QColor label = labelColor();
    const qreal iconExtent = m_props.icon.isEmpty() ? 0 : m_props.iconSize.value_or(16) + kIconGap;
    FixedTextProps text = labelProps(m_props.text, label);
    // The label may shrink so it never overflows; the icon and its gap stay whole.
    const qreal textWidth = qMin(FixedText::measure(text).width(), qMax<qreal>(0, inner.width() - iconExtent));
    text.width = textWidth;
    const qreal contentWidth = iconExtent + textWidth;
    qreal x = inner.left() + (inner.width() - contentWidth) / 2;
    // A plain label line: its em box sits in the middle of the button.
    text.height = inner.height();
    text.baseline = (inner.height() + text.style.pixelSize()) / 2;
    if (!m_props.icon.isEmpty()) {
        const qreal size = m_props.iconSize.value_or(16);
        FixedIconProps icon;
        icon.source = m_props.icon;
        icon.size = size;
        icon.fit = BoxFit::fill;
        icon.colorType = IconColorType::fixed;
        icon.baseColor = label;
        FixedIcon::paint(painter, QPointF(x, inner.top() + (inner.height() - size) / 2), icon);
        x += iconExtent;
    }
    FixedText::paint(painter, QRectF(x, inner.top(), textWidth, inner.height()), text);
}

} // namespace ui
