#include "uikit/boxed_rows/boxed_button_text_with_icon.h"
#include "app_theme/app_colors.h"

#include <QPainter>

using app_theme::AppColors;

namespace ui {
namespace {

constexpr qreal kHeight = 40;
constexpr qreal kLeading = 14;
constexpr qreal kIconBox = 16;
constexpr qreal kGap = 10;

} // namespace

BoxedButtonTextWithIcon::BoxedButtonTextWithIcon(BoxedButtonTextWithIconProps props, QWidget *parent)
    : InteractiveView(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(qRound(kHeight));
    setProps(std::move(props));
}

void BoxedButtonTextWithIcon::setProps(BoxedButtonTextWithIconProps props)
{
    m_props = std::move(props);
    updateGeometry();
    update();
}

FixedIconProps BoxedButtonTextWithIcon::iconProps() const
{
    FixedIconProps icon;
    icon.source = m_props.icon;
    icon.baseColor = QColor::fromRgba(AppColors::textSecondary);
    icon.selected = m_props.selected;
    icon.hover = isHovering();
    icon.pressed = isPressed();
    icon.error = m_props.warning;
    icon.stateImages = m_props.stateImages;
    return icon;
}

FixedTextProps BoxedButtonTextWithIcon::labelProps() const
{
    FixedTextProps label;
    label.text = m_props.label;
    label.style = app_theme::AppTextStyle::of(14, 400, AppColors::textDisabled);
    label.centred = true;
    label.baseline = 15;
    label.selected = m_props.selected;
    label.hovering = isHovering();
    label.pressed = isPressed();
    label.warning = m_props.warning;
    label.buttonTextType = ButtonTextType::settingButtonType;
    label.maxLines = 1;
    return label;
}

QSize BoxedButtonTextWithIcon::sizeHint() const
{
    return QSizeF(kLeading + kIconBox + kGap + FixedText::measure(labelProps()).width(), kHeight).toSize();
}

void BoxedButtonTextWithIcon::tapped(const QPoint &)
{
    if (m_props.action) {
        m_props.action();
    }
}

void BoxedButtonTextWithIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const FixedIconProps icon = iconProps();
    const QSizeF iconSize = FixedIcon::extent(icon);
    const QPointF boxTopLeft(kLeading, (kHeight - kIconBox) / 2);
    FixedIcon::paint(painter,
                     boxTopLeft + QPointF((kIconBox - iconSize.width()) / 2, (kIconBox - iconSize.height()) / 2),
                     icon);
    FixedTextProps label = labelProps();
    const qreal row = FixedText::rowHeight(label);
    const qreal left = kLeading + kIconBox + kGap;
    FixedText::paint(painter, QRectF(left, (kHeight - row) / 2, width() - left, row), label);
}

} // namespace ui
