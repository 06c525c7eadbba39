#include "select/select_input.h"

#include "app_theme/input_theme.h"
#include "app_theme/theme_data_helper.h"
#include "ui/text_and_icons/fixed_text.h"
#include "ui/text_and_icons/icon_painter.h"

#include <QPainter>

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
        return QColor::fromRgba(0x66000000);
    }
    if (isHovering() && m_props.enabled) {
        return QColor::fromRgba(0xFFDCDCDC);
    }
    return QColor::fromRgba(m_props.enabled ? 0x80FFFFFF : 0x4DFFFFFF);
}

QColor SelectInput::underlineColor() const
{
    if (m_props.light) {
        return QColor::fromRgba(0xFFF6F6F6);
    }
    try {
        return app_theme::ThemeDataHelper::getTheme<app_theme::InputTheme>(this).inputUnderlineColor;
    } catch (const app_theme::ThemeDataError &) {
        return QColor::fromRgba(0xFF282828);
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
            m_props.light ? std::optional<QColor>(QColor::fromRgba(0x88000000)) : std::nullopt;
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
