#include "uikit/value_controls/radio_bar.h"

#include "uikit/text_and_icons/asset_paths.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/text_and_icons/icon_painter.h"
#include "app_theme/app_colors.h"

#include <QPainter>

using app_theme::AppColors;

namespace ui {

namespace {

constexpr int kRadioHeight = 22;
constexpr int kRadioGap = 8;

FixedTextProps radioLabelProps(const QString &text, QColor color)
{
    return FixedTextProps{.text = text, .style = app_theme::AppTextStyle::of(14, 400, color.rgba()), .baseline = 16};
}

} // namespace

RadioBar::RadioBar(RadioBarProps props, QWidget *parent) : InteractiveView(parent)
{
    setCursor(Qt::PointingHandCursor);
    setProps(std::move(props));
}

void RadioBar::setProps(RadioBarProps props)
{
    m_props = std::move(props);
    updateGeometry();
    update();
}

QString RadioBar::iconSource() const
{
    const QString base = m_props.checked ? QStringLiteral("assets/vectors/mixer/radio_checked.svg")
                                         : QStringLiteral("assets/vectors/mixer/radio_unchecked.svg");
    if (isPressed()) {
        return AssetPaths::pressed(base);
    }
    return isHovering() ? AssetPaths::hovering(base) : base;
}

QColor RadioBar::labelColor() const
{
    return QColor::fromRgba(m_props.checked ? AppColors::textStandard : AppColors::textSecondary);
}

QSize RadioBar::sizeHint() const
{
    const QSizeF icon = IconPainter::naturalSize(iconSource());
    const QSizeF text = FixedText::measure(radioLabelProps(m_props.label, labelColor()));
    return QSize(qCeil(icon.width() + kRadioGap + text.width()), kRadioHeight);
}

void RadioBar::tapped(const QPoint &)
{
    if (m_props.onChanged) {
        const auto onChanged = m_props.onChanged;
        onChanged(!m_props.checked);
    }
}

void RadioBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QString source = iconSource();
    const QSizeF icon = IconPainter::naturalSize(source);
    IconPainter::paint(painter, QRectF(QPointF(0, (height() - icon.height()) / 2), icon), source, BoxFit::none,
                       std::nullopt);
    const qreal left = icon.width() + kRadioGap;
    FixedText::paint(painter, QRectF(left, 0, width() - left, height()), radioLabelProps(m_props.label, labelColor()));
}

} // namespace ui
