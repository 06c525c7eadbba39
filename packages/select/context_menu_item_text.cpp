#include "select/context_menu_item_text.h"

#include "select/context_menu_action.h"
#include "uikit/tooltips/custom_tooltip.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/small_views/hint_icon.h"
#include "app_theme/app_colors.h"

#include <QFontMetricsF>
#include <QPainter>

using app_theme::AppColors;

namespace select_ui {

namespace {

constexpr qreal kRowHeight = 38;
constexpr qreal kHintGap = 4;

// The hint's bubble: two lines at most, 300 px wide at most, on a lighter grey.
class HintBubble : public QWidget {
public:
    explicit HintBubble(const QString &text)
    {
        m_props = ui::FixedTextProps{.text = text, .style = app_theme::AppTextStyle::of(14, 400, AppColors::textStandard),
                                     .maxLines = 2};
        const QSizeF textSize = ui::FixedText::measure(m_props, 300 - 20);
        resize(qCeil(textSize.width()) + 20, qCeil(textSize.height()) + 12);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgba(AppColors::ruleStrong));
        ui::FixedText::paint(painter, QRectF(10, 6, width() - 20, height() - 12), m_props);
    }

private:
    ui::FixedTextProps m_props;
};

// The text's em box centred in a row `rowHeight` high, on the row's middle like the icons: the
// baseline rule of a plain text row puts the glyphs a few pixels above the middle.
ui::FixedTextProps centredOn(ui::FixedTextProps props, qreal rowHeight)
{
    props.height = rowHeight;
    props.baseline = (rowHeight + props.style.pixelSize()) / 2;
    return props;
}

} // namespace

ContextMenuItemText::ContextMenuItemText(ContextMenuItemTextProps props, QWidget *parent)
    : QWidget(parent), m_props(std::move(props))
{
    if (!m_props.hint.isEmpty()) {
        auto *icon = new ui::HintIcon(m_props.style.color, this);
        const QString hint = m_props.hint;
        new ui::CustomTooltip(icon, [hint] { return new HintBubble(hint); }, QPointF(0, 10),
                              ui::TooltipAlignType::frame);
        m_hint = icon;
    }
}

qreal ContextMenuItemText::textBudget() const
{
    qreal budget = widthBudget(m_props.maxTextWidth);
    if (m_hint != nullptr) {
        budget -= kHintGap + m_hint->sizeHint().width();
    }
    return qMax<qreal>(0, budget);
}

QString ContextMenuItemText::shownText() const
{
    const QFontMetricsF metrics(m_props.style.font());
    return metrics.elidedText(m_props.text, Qt::ElideRight, textBudget());
}

QSize ContextMenuItemText::sizeHint() const
{
    const QFontMetricsF metrics(m_props.style.font());
    qreal width = qMin(metrics.horizontalAdvance(shownText()), textBudget());
    if (m_hint != nullptr) {
        width += kHintGap + m_hint->sizeHint().width();
    }
    return QSize(qCeil(width), static_cast<int>(kRowHeight));
}

void ContextMenuItemText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QString text = shownText();
    const QFontMetricsF metrics(m_props.style.font());
    const qreal textWidth = qMin(metrics.horizontalAdvance(text), textBudget());
    ui::FixedTextProps props{.text = text, .style = m_props.style, .ellipsis = true};
    ui::FixedText::paint(painter, QRectF(0, 0, textWidth + 1, height()), centredOn(props, height()));
}

void ContextMenuItemText::resizeEvent(QResizeEvent *)
{
    if (m_hint != nullptr) {
        const QFontMetricsF metrics(m_props.style.font());
        const qreal textWidth = qMin(metrics.horizontalAdvance(shownText()), textBudget());
        const QSize hint = m_hint->sizeHint();
        m_hint->setGeometry(qCeil(textWidth + kHintGap), (height() - hint.height()) / 2, hint.width(), hint.height());
    }
}

ContextMenuItemTextWithIcon::ContextMenuItemTextWithIcon(const QString &text, std::function<void()> onTap,
                                                         QWidget *parent)
    : ui::InteractiveView(parent), m_text(text), m_onTap(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
}

QSize ContextMenuItemTextWithIcon::sizeHint() const
{
    return QSize(156, 36);
}

QColor ContextMenuItemTextWithIcon::currentColor() const
{
    return QColor::fromRgba(isPressed() ? AppColors::textSecondary : AppColors::textStandard);
}

void ContextMenuItemTextWithIcon::tapped(const QPoint &)
{
    if (m_onTap) {
        m_onTap();
    }
}

void ContextMenuItemTextWithIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor color = currentColor();
    ui::FixedTextProps props{.text = m_text, .style = app_theme::AppTextStyle::of(14, 400, color.rgba())};
    const QString icon = ContextMenuBase::iconFor(m_text);
    const qreal iconSpace = icon.isEmpty() ? 0 : 20;
    ui::FixedText::paint(painter, QRectF(0, 0, qMin<qreal>(232, width() - iconSpace), height()), centredOn(props, height()));
    if (!icon.isEmpty()) {
        ui::FixedIcon::paint(painter, QPointF(width() - 20, (height() - 20) / 2.0),
                             ui::FixedIconProps{.source = icon, .size = 20, .baseColor = color, .fit = ui::BoxFit::fill});
    }
}

} // namespace select_ui
