#include "uikit/badges/session_badge.h"

#include "app_theme/app_text_style.h"
#include "app_theme/app_colors.h"
#include "uikit/accessibility/painted_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace ui {

SessionBadge::SessionBadge(int count, bool highlight, QWidget *parent)
    : QWidget(parent), m_count(count), m_highlight(highlight)
{
    setFixedSize(28, 18);
}

void SessionBadge::setCount(int count, bool highlight)
{
    m_count = count;
    m_highlight = highlight;
    update();
}

QString SessionBadge::text(int count)
{
    const QString number = count > 98 ? QStringLiteral("99") : QString::number(count);
    return count > 99 ? number + QLatin1Char('+') : number;
}

void SessionBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(0, 0, 28, 18), 9, 9);
    painter.fillPath(pill, QColor::fromRgba(m_highlight ? AppColors::error : AppColors::greyMark));
    const QFont font = app_theme::AppTextStyle::of(10, 700, AppColors::textHighlight).font();
    const QFontMetricsF metrics(font);
    const QString shown = text(m_count);
    const qreal rowWidth = leadingGap(m_count) + metrics.horizontalAdvance(shown) + trailingGap(m_count);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(AppColors::textHighlight));
    // The text sits on an alphabetic baseline 8.5 px into the row, the row centred in the box.
    const qreal rowTop = (18 - 10) / 2.0 - 1;
    accessibility::notePaintedText(painter, shown);
    painter.drawText(QPointF((28 - rowWidth) / 2 + leadingGap(m_count), rowTop + 8.5 + 1.5), shown);
}

} // namespace ui
