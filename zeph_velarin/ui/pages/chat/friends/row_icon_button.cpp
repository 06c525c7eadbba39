#include "ui/pages/chat/friends/row_icon_button.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zeph {
namespace {

QString resourcePath(const QString &path)
{
    return path.startsWith(u':') ? path : QStringLiteral(":/") + path;
}

} // namespace

RowIconButton::RowIconButton(QString icon, QString name, QColor tint, QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(resourcePath(icon))
    , m_tint(tint)
{
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(name);
    setToolTip(name);
    setFixedSize(sizeHint());
}

void RowIconButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QImage image(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatioF());
    image.fill(Qt::transparent);
    {
        QPainter ip(&image);
        QSvgRenderer(m_icon).render(&ip, QRectF(2, 2, width() - 4, height() - 4));
        ip.setCompositionMode(QPainter::CompositionMode_SourceIn);
        QColor tint = m_tint;
        if (underMouse()) {
            tint = tint.lighter(130);
        }
        ip.fillRect(image.rect(), tint);
    }
    p.drawImage(0, 0, image);
}

} // namespace zeph
