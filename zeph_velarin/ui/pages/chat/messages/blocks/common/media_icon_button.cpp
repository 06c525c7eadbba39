#include "ui/pages/chat/messages/blocks/common/media_icon_button.h"

#include "ui/pages/chat/messages/blocks/common/media_palette.h"
#include "ui/text_and_icons/icon_painter.h"

#include <QMouseEvent>
#include <QPainter>

namespace zeph {

MediaIconButton::MediaIconButton(QString icon, int size, QRgb tint, bool clickable, std::function<void()> onTap,
                                 QWidget *parent)
    : QWidget(parent)
    , m_icon(std::move(icon))
    , m_size(size)
    , m_tint(tint)
    , m_clickable(clickable)
    , m_onTap(std::move(onTap))
{
    setFixedSize(size, size);
    if (m_clickable) {
        setCursor(Qt::PointingHandCursor);
    } else {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void MediaIconButton::click()
{
    if (m_clickable && m_onTap) {
        m_onTap();
    }
}

void MediaIconButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor tint = QColor::fromRgba(m_tint);
    if (m_clickable && m_pressed) {
        tint = tint.darker(130);
    } else if (m_clickable && m_hover) {
        tint = QColor::fromRgba(media_palette::buttonIconHover);
    }
    ui::IconPainter::paint(p, QRectF(rect()), m_icon, ui::BoxFit::contain, tint);
}

void MediaIconButton::enterEvent(QEnterEvent *)
{
    m_hover = true;
    update();
}

void MediaIconButton::leaveEvent(QEvent *)
{
    m_hover = false;
    m_pressed = false;
    update();
}

void MediaIconButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
    event->accept();
}

void MediaIconButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool was = m_pressed;
    m_pressed = false;
    update();
    event->accept();
    if (was && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        click();
    }
}

} // namespace zeph
