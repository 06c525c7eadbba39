#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace zeph::vip_paint {

/// One line of text, elided to the box, noted for the accessibility tree.
void text(QPainter &painter, const QRectF &box, const QString &text, const QColor &color, int pixelSize, Qt::Alignment alignment,
          bool struck = false);
void chevron(QPainter &painter, const QRectF &box);
/// The membership pictures, drawn until artwork exists: the dialog's banner, the expired code,
/// the member mark on avatars, the page's banners and the privilege icons (N 1 to 9).
void openVipBanner(QPainter &painter, const QRectF &box);
void qrNoEffect(QPainter &painter, const QRectF &box);
void memberMark(QPainter &painter, const QRectF &box);
void pageBanner(QPainter &painter, const QRectF &box, bool member);
void privilegeIcon(QPainter &painter, const QRectF &box, int number, bool member);

} // namespace zeph::vip_paint
