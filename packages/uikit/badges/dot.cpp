#include "uikit/badges/dot.h"

#include <QPainter>

namespace ui {
namespace {

constexpr qreal kBorder = 1.5;

} // namespace

Dot::Dot(QColor color, qreal size, std::optional<QColor> border, QWidget *parent)
    : QWidget(parent), m_color(std::move(color)), m_size(size), m_border(std::move(border))
{
    const qreal extent = size + (m_border ? 2 * kBorder : 0);
    setFixedSize(qCeil(extent), qCeil(extent));
}

void Dot::paint(QPainter &painter, const QPointF &topLeft, const QColor &color, qreal size,
                std::optional<QColor> border)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF fill(topLeft, QSizeF(size, size));
    if (border) {
        painter.setBrush(*border);
        painter.drawEllipse(fill.adjusted(-kBorder, -kBorder, kBorder, kBorder));
    }
    painter.setBrush(color);
    painter.drawEllipse(fill);
    painter.restore();
}

void Dot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal inset = m_border ? kBorder : 0;
    paint(painter, QPointF(inset, inset), m_color, m_size, m_border);
}

} // namespace ui
