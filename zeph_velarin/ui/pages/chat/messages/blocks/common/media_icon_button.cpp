#include "ui/pages/chat/messages/blocks/common/media_icon_button.h"

#include "ui/pages/chat/messages/blocks/common/media_palette.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QPainter>

namespace zeph {

MediaIconButton::MediaIconButton(QString icon, int size, QRgb tint, bool clickable, std::function<void()> onTap,
                                 QWidget *parent)
    : ui::InteractiveView(parent)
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
        const std::function<void()> onTap = m_onTap; // the tap may delete this button and its callback
        onTap();
    }
}

void MediaIconButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor tint = QColor::fromRgba(m_tint);
    if (m_clickable && isPressed()) {
        tint = tint.darker(130);
    } else if (m_clickable && isHovering()) {
        tint = QColor::fromRgba(media_palette::buttonIconHover);
    }
    ui::IconPainter::paint(p, QRectF(rect()), m_icon, ui::BoxFit::contain, tint);
}

} // namespace zeph
