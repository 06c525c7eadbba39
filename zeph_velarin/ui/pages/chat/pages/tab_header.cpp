#include "ui/pages/chat/pages/tab_header.h"

#include "app_theme/app_colors.h"

#include <QMouseEvent>
#include <QPainter>

namespace zeph {

TabHeader::TabHeader(const QString &text, bool selected, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_selected(selected)
{
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(sizeHint());
}

void TabHeader::setSelected(bool selected)
{
    if (selected != m_selected) {
        m_selected = selected;
        update();
    }
}

QSize TabHeader::sizeHint() const
{
    QFont f = font();
    f.setPixelSize(18);
    return QSize(QFontMetrics(f).horizontalAdvance(m_text) + 24, 40);
}

void TabHeader::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = font();
    f.setPixelSize(18);
    f.setBold(m_selected);
    p.setFont(f);
    if (m_selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(app_theme::AppColors::slateTab));
        p.drawRoundedRect(rect().adjusted(2, 4, -2, -4), 6, 6);
    }
    p.setPen(m_selected ? QColor::fromRgba(app_theme::AppColors::textBright) : QColor::fromRgba(app_theme::AppColors::slateMuted));
    p.drawText(rect(), Qt::AlignCenter, m_text);
}

void TabHeader::mouseReleaseEvent(QMouseEvent *event)
{
    if (rect().contains(event->position().toPoint())) {
        Q_EMIT tapped();
    }
}

} // namespace zeph
