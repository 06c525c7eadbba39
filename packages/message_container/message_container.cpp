#include "message_container/message_container.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace message_container {
namespace {

constexpr qreal kRadius = 8;

// Alignment points run from -1 to 1 across the rectangle.
QPointF aligned(const QRectF &rect, qreal x, qreal y)
{
    return QPointF(rect.center().x() + x * rect.width() / 2, rect.center().y() + y * rect.height() / 2);
}

QLinearGradient gradient(const QRectF &rect, QPointF from, QPointF to, std::initializer_list<QRgb> colors)
{
    QLinearGradient g(aligned(rect, from.x(), from.y()), aligned(rect, to.x(), to.y()));
    const int n = int(colors.size());
    int i = 0;
    for (QRgb c : colors) {
        g.setColorAt(n == 1 ? 0 : qreal(i) / (n - 1), QColor::fromRgba(c));
        ++i;
    }
    g.setSpread(QGradient::PadSpread);
    return g;
}

void strokeRounded(QPainter &p, const QRectF &rect, const QBrush &brush)
{
    QPen pen(brush, 1);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

QRectF frontOf(const QRect &frame)
{
    return QRectF(frame).adjusted(0, 0, -kOfficialOffset, -kOfficialOffset);
}

// Stand-in for the light bulb picture: a warm bulb with a grey base, 16 x 16.
void paintBulb(QPainter &p, const QRectF &box)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(0x55FCDB86));
    p.drawEllipse(box);
    p.setBrush(QColor::fromRgba(0xFFFCDB86));
    p.drawEllipse(QRectF(box.left() + 3, box.top() + 1.5, 10, 10));
    p.setBrush(QColor::fromRgba(0xFF8A8A8A));
    p.drawRoundedRect(QRectF(box.left() + 5.5, box.top() + 11, 5, 3.5), 1, 1);
}

// Stand-in for the "omit" marks: three light dots, 12 x 4.
void paintDots(QPainter &p, QPointF topLeft, QRgb color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(color));
    for (int i = 0; i < 3; ++i) {
        p.drawEllipse(QRectF(topLeft.x() + i * 4.5, topLeft.y(), 3, 3));
    }
}

} // namespace

MessageContainerDecorationType decorationTypeFromTags(const QStringList &styleTags)
{
    if (styleTags.isEmpty()) {
        return MessageContainerDecorationType::none;
    }
    if (styleTags.first() == QLatin1String("IMPORTANT")) {
        return MessageContainerDecorationType::importantMessage;
    }
    if (styleTags.first() == QLatin1String("OFFICIAL")) {
        return MessageContainerDecorationType::officialMessage;
    }
    return MessageContainerDecorationType::none;
}

QSize framedSize(MessageContainerDecorationType type, QSize content)
{
    const QSize card(content.width() + kContentInsets.left() + kContentInsets.right(),
                     content.height() + kContentInsets.top() + kContentInsets.bottom());
    switch (type) {
    case MessageContainerDecorationType::none:
        return content;
    case MessageContainerDecorationType::importantMessage:
        return card;
    case MessageContainerDecorationType::officialMessage:
        return card + QSize(kOfficialOffset, kOfficialOffset);
    }
    return content;
}

QRect contentRect(MessageContainerDecorationType type, const QRect &frame)
{
    switch (type) {
    case MessageContainerDecorationType::none:
        return frame;
    case MessageContainerDecorationType::importantMessage:
        return frame.marginsRemoved(kContentInsets);
    case MessageContainerDecorationType::officialMessage:
        return frame.adjusted(0, 0, -kOfficialOffset, -kOfficialOffset).marginsRemoved(kContentInsets);
    }
    return frame;
}

void paintBehind(QPainter &p, MessageContainerDecorationType type, const QRect &frame)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (type == MessageContainerDecorationType::importantMessage) {
        const QRectF r(frame);
        strokeRounded(p, r, gradient(r, {-0.27, 1.0}, {0.27, -1.0}, {0xFF464646, 0xFF1A1A1A, 0xFF1A1A1A, 0xFF464646}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(0xFF171717));
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
    } else if (type == MessageContainerDecorationType::officialMessage) {
        const QRectF front = frontOf(frame);
        const QRectF back = front.translated(kOfficialOffset, kOfficialOffset);
        p.setOpacity(0x33 / 255.0);
        strokeRounded(p, back, gradient(back, {0.56, 0.83}, {-0.56, -0.83}, {0xFF60D9FF, 0xFFC4FFDF, 0xFFFCDB86}));
        p.setOpacity(1);
        // Glow: colour 0x21FDDC87, offset (6, 4), blur 10, spread -6, drawn as fading rings.
        const QRectF glow = front.translated(6, 4).adjusted(6, 6, -6, -6);
        p.setPen(Qt::NoPen);
        for (int i = 5; i >= 1; --i) {
            QColor c = QColor::fromRgba(0x21FDDC87);
            c.setAlphaF(c.alphaF() / 5);
            p.setBrush(c);
            p.drawRoundedRect(glow.adjusted(-i * 2, -i * 2, i * 2, i * 2), kRadius + i * 2, kRadius + i * 2);
        }
        strokeRounded(p, front, gradient(front, {-0.91, 1.18}, {0.73, -1.4}, {0xFFC3AB6B, 0xFF2C2C2C, 0xFF3A3A3A, 0xFF54B4D2}));
        QLinearGradient fill(front.topLeft(), front.topRight());
        fill.setColorAt(0, QColor::fromRgba(0xFF1B1B1B));
        fill.setColorAt(1, QColor::fromRgba(0xFF171717));
        const QRectF card = front.adjusted(1, 1, -1, -1);
        p.setBrush(fill);
        p.drawRoundedRect(card, kRadius - 1, kRadius - 1);
        // Stand-in for the background picture: a faint warm light from the top left.
        QPainterPath clip;
        clip.addRoundedRect(card, kRadius - 1, kRadius - 1);
        p.setClipPath(clip);
        QRadialGradient light(card.topLeft(), std::max(card.width(), card.height()) * 0.8);
        light.setColorAt(0, QColor::fromRgba(0x1AFCDB86));
        light.setColorAt(1, QColor::fromRgba(0x0054B4D2));
        p.fillRect(card, light);
    }
    p.restore();
}

void paintOver(QPainter &p, MessageContainerDecorationType type, const QRect &frame)
{
    if (type != MessageContainerDecorationType::officialMessage) {
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintBulb(p, QRectF(frame.left() - kBulbOverhang, frame.top() - kBulbOverhang, 16, 16));
    paintDots(p, QPointF(frame.left() + 14, frame.top() + 5), 0x66FCDB86);
    paintDots(p, QPointF(frame.right() + 1 - 16 - 12, frame.bottom() + 1 - 16 - 3), 0x6654B4D2);
    p.restore();
}

} // namespace message_container
