#include "ui/pages/chat/messages/message_decoration/date_line.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"

#include <QPainter>

namespace zeph {

DateLine::DateLine(QString text, QWidget *parent)
    : QWidget(parent)
    , m_text(std::move(text))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
}

void DateLine::setText(QString text)
{
    m_text = std::move(text);
    updateGeometry();
    update();
}

QSize DateLine::sizeHint() const
{
    return {kIndent + QFontMetrics(font()).horizontalAdvance(m_text), kHeight};
}

QFont DateLine::font()
{
    return app_theme::AppTextStyle::of(12, 400, app_theme::AppColors::textSecondary).font();
}

void DateLine::paint(QPainter &painter, const QRect &box, const QString &text)
{
    painter.save();
    painter.setFont(font());
    painter.setPen(QColor::fromRgba(app_theme::AppColors::textSecondary));
    const QRect area = box.adjusted(kIndent, 0, 0, 0);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font()).elidedText(text, Qt::ElideRight, std::max(0, area.width())));
    painter.restore();
}

void DateLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect(), m_text);
}

} // namespace zeph
