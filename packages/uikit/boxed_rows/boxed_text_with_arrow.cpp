#include "uikit/boxed_rows/boxed_text_with_arrow.h"
#include "app_theme/app_colors.h"

#include <QPainter>

using app_theme::AppColors;

namespace ui {
namespace {

constexpr qreal kRowHeight = 20;

} // namespace

BoxedTextWithArrow::BoxedTextWithArrow(QString text, std::function<void()> action, bool arrowOnLeft, QWidget *parent)
    : InteractiveView(parent), m_text(std::move(text)), m_action(std::move(action)), m_arrowOnLeft(arrowOnLeft)
{
    setCursor(Qt::PointingHandCursor);
}

FixedIconProps BoxedTextWithArrow::arrowProps() const
{
    FixedIconProps icon;
    icon.source = m_arrowOnLeft ? QStringLiteral("assets/vectors/left_chevron.svg")
                                : QStringLiteral("assets/vectors/right_chevron.svg");
    icon.baseColor = QColor::fromRgba(AppColors::textSecondary);
    icon.hover = isHovering();
    icon.pressed = isPressed();
    return icon;
}

FixedTextProps BoxedTextWithArrow::labelProps() const
{
    FixedTextProps label;
    label.text = m_text;
    label.style = app_theme::AppTextStyle::standard().withColor(QColor::fromRgba(AppColors::textSecondary));
    label.baseline = 15;
    label.height = kRowHeight;
    label.hovering = isHovering();
    label.pressed = isPressed();
    label.maxLines = 1;
    return label;
}

QSize BoxedTextWithArrow::sizeHint() const
{
    const QSizeF arrow = FixedIcon::extent(arrowProps());
    return QSizeF(arrow.width() + FixedText::measure(labelProps()).width(), qMax(arrow.height(), kRowHeight)).toSize();
}

void BoxedTextWithArrow::tapped(const QPoint &)
{
    if (m_action) {
        m_action();
    }
}

void BoxedTextWithArrow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const FixedIconProps arrow = arrowProps();
    const QSizeF arrowSize = FixedIcon::extent(arrow);
    const qreal textWidth = qMax<qreal>(0, width() - arrowSize.width());
    const qreal rowTop = (height() - kRowHeight) / 2;
    const qreal arrowTop = (height() - arrowSize.height()) / 2;
    if (m_arrowOnLeft) {
        FixedIcon::paint(painter, QPointF(0, arrowTop), arrow);
        FixedText::paint(painter, QRectF(arrowSize.width(), rowTop, textWidth, kRowHeight), labelProps());
    } else {
        FixedText::paint(painter, QRectF(0, rowTop, textWidth, kRowHeight), labelProps());
        FixedIcon::paint(painter, QPointF(textWidth, arrowTop), arrow);
    }
}

} // namespace ui
