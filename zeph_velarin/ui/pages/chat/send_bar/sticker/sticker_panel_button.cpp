#include "ui/pages/chat/send_bar/sticker/sticker_panel_button.h"

#include "app_theme/app_colors.h"
#include "bloc/policy.h"

#include <QMovie>
#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace zeph {

StickerPanelButton::StickerPanelButton(Kind kind, std::function<void()> onTap, QWidget *parent)
    : InteractiveView(parent)
    , m_kind(kind)
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("StickerPanelButton"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(StickerItem::kSize, StickerItem::kSize);
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, [this] { update(); });
}

void StickerPanelButton::tapped(const QPoint &)
{
    if (m_onTap) {
        m_onTap();
    }
}

void StickerPanelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(5, 5, -5, -5), 6, 6);
    painter.fillPath(path, QColor::fromRgba(isPressed() ? AppColors::pressVeil : isHovering() ? AppColors::hoverVeil : AppColors::tagFill));
    const QColor ink = QColor::fromRgba(isHovering() ? AppColors::textHighlight : AppColors::textSecondary);
    painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = QRectF(rect()).center();
    const qreal r = 9;
    switch (m_kind) {
    case Kind::add:
        painter.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
        painter.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
        break;
    case Kind::remove:
        painter.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
        break;
    case Kind::finish:
        painter.drawPolyline(QPolygonF({c + QPointF(-r, 0), c + QPointF(-r / 3, r * 0.7), c + QPointF(r, -r * 0.7)}));
        break;
    }
}

} // namespace zeph
