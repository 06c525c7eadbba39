#include "select/picker_button.h"

#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/overlay/overlay_host.h"
#include "app_theme/app_colors.h"

#include <QPainter>

using app_theme::AppColors;

namespace select_ui {

PickerButton::PickerButton(const QString &text, Colors colors, std::function<void()> onTap, QWidget *parent)
    : ui::InteractiveView(parent), m_text(text), m_colors(colors), m_onTap(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
}

QColor PickerButton::textColor() const
{
    if (isPressed()) {
        return QColor::fromRgba(m_colors.pressed);
    }
    return QColor::fromRgba(isHovering() ? m_colors.hovering : m_colors.normal);
}

QSize PickerButton::sizeHint() const
{
    const QSizeF size = ui::FixedText::measure(ui::FixedTextProps{.text = m_text, .style = app_theme::AppTextStyle::of(14, 500, AppColors::textStandard)});
    return QSize(qCeil(size.width()) + 24, 36);
}

void PickerButton::tapped(const QPoint &)
{
    if (m_onTap) {
        const auto onTap = m_onTap;
        onTap();
    }
}

void PickerButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::FixedText::paint(painter, QRectF(rect()),
                         ui::FixedTextProps{.text = m_text,
                                            .style = app_theme::AppTextStyle::of(14, 500, textColor().rgba()),
                                            .width = static_cast<qreal>(width()),
                                            .height = static_cast<qreal>(height()),
                                            .centred = true});
}

} // namespace select_ui
