#include "ui/pages/chat/messages/report/report_text_button.h"

#include "ui/pages/chat/messages/report/report_parts.h"

#include <QPainter>
#include <QEvent>

namespace zeph {

using namespace report_parts;

ReportTextButton::ReportTextButton(QString text, int size, QRgb color, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_text(std::move(text))
    , m_size(size)
    , m_color(color)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

QSize ReportTextButton::sizeHint() const
{
    return {QFontMetrics(fontOf(m_size)).horizontalAdvance(m_text) + 16, 32};
}

void ReportTextButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(fontOf(m_size));
    QColor color = QColor::fromRgba(m_color);
    if (!isEnabled()) {
        color.setAlphaF(color.alphaF() * 0.3);
    }
    p.setPen(color);
    p.drawText(rect(), Qt::AlignCenter, m_text);
}

void ReportTextButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    ui::InteractiveView::changeEvent(event);
}

} // namespace zeph
