#include "ui/pages/chat/messages/blocks/image/message_media_loading.h"

#include "ui/pages/chat/messages/blocks/common/media_palette.h"
#include "ui/pages/chat/messages/blocks/image/message_image_container.h"

#include <QPainter>

namespace zeph {

MessageMediaLoading::MessageMediaLoading(QSizeF size, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(MessageImageContainer::boxSize(size));
}

void MessageMediaLoading::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(media_palette::pictureBackground));
    p.drawRoundedRect(QRectF(rect()), 4, 4);
}

} // namespace zeph
