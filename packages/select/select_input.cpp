#include "select/select_input.h"

#include "app_theme/input_theme.h"
#include "app_theme/theme_data_helper.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/text_and_icons/icon_painter.h"
#include "app_theme/app_colors.h"

#include <QPainter>

using app_theme::AppColors;

namespace select_ui {

namespace {

constexpr int kHeight = 38;
const QString kChevron = QStringLiteral("assets/vectors/chevronDown.svg");

} // namespace

SelectInput::SelectInput(SelectInputProps props, QWidget *parent) : ui::InteractiveView(parent)
{
    setProps(std::move(props));
}

void SelectInput::setProps(SelectInputProps props)
{
    m_props = std::move(props);
    setCursor(m_props.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    updateGeometry();
    update();
}

QString SelectInput::shownText() const
{
    return m_props.valueText.value_or(m_props.placeholder);
}

QColor SelectInput::textColor() const
{
    if (m_props.light) {
        return QColor::fromRgba(AppColors::lightTextSecondary);
    }
    if (isHovering() && m_props.enabled) {
        return QColor::fromRgba(AppColors::textStandard);
    }
    return QColor::fromRgba(m_props.enabled ? AppColors::textSecondary : AppColors::textDisabled);
}

QColor SelectInput::underlineColor() const
{
    if (m_props.light) {
        return QColor::fromRgba(AppColors::lightFill);
    }
    try {
        return app_theme::ThemeDataHelper::getTheme<app_theme::InputTheme>(this).inputUnderlineColor;
    } catch (const app_theme::ThemeDataError &) {
        return QColor::fromRgba(AppColors::rule);
    }
}

QSize SelectInput::sizeHint() const
{
    return QSize(200, kHeight);
}

void SelectInput::tapped(const QPoint &)
{
    if (m_props.enabled && m_props.onTap) {
        const auto onTap = m_props.onTap;
        onTap();
    }
}

void SelectInput::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int rowHeight = m_props.underline ? height() - 2 : height();
    qreal chevronWidth = 0;
    if (showsChevron()) {
        const QSizeF natural = ui::IconPainter::naturalSize(kChevron);
        chevronWidth = natural.width();
        const std::optional<QColor> tint =
            m_props.light ? std::optional<QColor>(QColor::fromRgba(AppColors::lightSearchIcon)) : std::nullopt;
        ui::IconPainter::paint(painter, QRectF(QPointF(width() - natural.width(), (rowHeight - natural.height()) / 2), natural),
                               kChevron, ui::BoxFit::none, tint);
    }
    ui::FixedTextProps text{.text = shownText(), .style = app_theme::AppTextStyle::of(16, 400, textColor().rgba())};
    const qreal lineHeight = ui::FixedText::rowHeight(text);
    ui::FixedText::paint(painter, QRectF(0, (rowHeight - lineHeight) / 2, qMax<qreal>(0, width() - chevronWidth), lineHeight),
                         text);
    if (m_props.underline) {
        painter.fillRect(QRect(0, height() - 2, width(), 2), underlineColor());
    }
}

} // namespace select_ui
