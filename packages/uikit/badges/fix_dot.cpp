#include "uikit/badges/fix_dot.h"

#include "uikit/badges/dot.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "app_theme/app_colors.h"

#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace ui {
namespace {

FixedTextProps countText(int count)
{
    FixedTextProps props;
    props.text = FixDot::text(count);
    props.style = app_theme::AppTextStyle::of(10, 700, AppColors::textStandard);
    props.height = 16;
    props.baseline = 9;
    props.centred = true;
    props.maxLines = 1;
    return props;
}

} // namespace

FixDot::FixDot(int count, bool highlight, QWidget *parent) : QWidget(parent), m_count(count), m_highlight(highlight)
{
    setFixedSize(sizeHint());
}

void FixDot::setCount(int count, bool highlight)
{
    m_count = count;
    m_highlight = highlight;
    setFixedSize(sizeHint());
    update();
}

QString FixDot::text(int count)
{
    return count > 99 ? QStringLiteral("99+") : QString::number(count);
}

qreal FixDot::horizontalPadding(int count)
{
    if (count >= 100) {
        return 4;
    }
    return count >= 10 ? 2.5 : 0;
}

QSizeF FixDot::extent(int count)
{
    if (count < 1) {
        return {8, 8};
    }
    const qreal textWidth = qMax<qreal>(16, FixedText::measure(countText(count)).width());
    return {textWidth + 2 * horizontalPadding(count), 16};
}

QColor FixDot::color(bool highlight)
{
    return QColor::fromRgba(highlight ? AppColors::error : AppColors::greyMark);
}

void FixDot::paint(QPainter &painter, const QPointF &topLeft, int count, bool highlight)
{
    if (count < 1) {
        Dot::paint(painter, topLeft, color(highlight), 8, std::nullopt);
        return;
    }
    const QSizeF size = extent(count);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(topLeft, size), qMin<qreal>(16, size.height() / 2), qMin<qreal>(16, size.height() / 2));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(pill, color(highlight));
    painter.restore();
    const qreal padding = horizontalPadding(count);
    FixedTextProps text = countText(count);
    text.width = size.width() - 2 * padding;
    FixedText::paint(painter, QRectF(topLeft.x() + padding, topLeft.y(), *text.width, 16), text);
}

QSize FixDot::sizeHint() const
{
    const QSizeF size = extent(m_count);
    return QSize(qCeil(size.width()), qCeil(size.height()));
}

void FixDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, QPointF(0, 0), m_count, m_highlight);
}

} // namespace ui
