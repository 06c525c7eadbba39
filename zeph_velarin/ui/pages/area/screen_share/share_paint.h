#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace zeph::share_paint {

/// The interface font at `pixelSize` and `weight` (400 regular, 500 medium).
[[nodiscard]] QFont font(qreal pixelSize, int weight = 400);
/// Draws `text` in `box` (one line, elided at the end) and tells assistive tools about it.
void text(QPainter &painter, const QRectF &box, const QString &text, const QColor &colour, qreal pixelSize, int weight = 400,
          Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
/// The width `text` takes in that font.
[[nodiscard]] qreal textWidth(const QString &text, qreal pixelSize, int weight = 400);

} // namespace zeph::share_paint
