#include "ui/pages/chat/messages/blocks/invite/invite_message_wrapper.h"

#include "ui/pages/chat/messages/blocks/common/media_palette.h"

#include <QPainter>
#include <QRadialGradient>

namespace zeph {

InviteMessageWrapper::InviteMessageWrapper(QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
{
    if (m_child) {
        m_child->setParent(this);
        m_child->show();
        resize(m_child->size());
    }
}

QSize InviteMessageWrapper::sizeHint() const
{
    return m_child ? m_child->size() : QSize();
}

void InviteMessageWrapper::resizeEvent(QResizeEvent *)
{
    if (m_child) {
        m_child->setGeometry(rect());
    }
}

void InviteMessageWrapper::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QRadialGradient fill(box.center(), std::max(box.width(), box.height()) / 2);
    fill.setColorAt(0, QColor::fromRgba(media_palette::inviteFillCentre));
    fill.setColorAt(0.5, QColor::fromRgba(media_palette::inviteFillEdge));
    fill.setColorAt(1, QColor::fromRgba(media_palette::inviteFillEdge));
    p.setBrush(fill);
    p.setPen(QPen(QColor::fromRgba(media_palette::inviteBorder), 1));
    p.drawRoundedRect(box, 4, 4);
}

} // namespace zeph
