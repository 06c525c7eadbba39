#include "ui/pages/area/screen_share/screen_share_purchase_plan_card.h"

#include "ui/pages/area/screen_share/screen_share_purchase_paint.h"
#include "ui/pages/area/screen_share/share_paint.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace zeph {

using app_theme::AppColors;
using Colors = app_theme::SharePurchaseColors;
using purchase_paint::blueGradient;
using purchase_paint::rgba;

ScreenSharePurchasePlanCard::ScreenSharePurchasePlanCard(ScreenSharePurchasePlan plan, bool selected, std::function<void()> select,
                                                         QWidget *parent)
    : ui::InteractiveView(parent)
    , m_plan(std::move(plan))
    , m_selected(selected)
    , m_select(std::move(select))
{
    setObjectName(QStringLiteral("ScreenSharePurchasePlanCard"));
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(kWidth, kHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(kWidth, kHeight);
    setAccessibleName(m_plan.name);
}

void ScreenSharePurchasePlanCard::tapped(const QPoint &)
{
    if (const auto select = m_select) {
        select();
    }
}

void ScreenSharePurchasePlanCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF box(rect());
    painter.setBrush(rgba(Colors::card));
    painter.drawRoundedRect(box, 10, 10);

    const qreal w = width();
    share_paint::text(painter, QRectF(8, 18, w - 16, 20), m_plan.name, rgba(Colors::ink), 14, 500, Qt::AlignCenter);

    // The month average: the amount large, the unit at its foot.
    const QString amount = m_plan.monthAveragePriceAmount();
    const QString unit = m_plan.monthAveragePriceUnit();
    const qreal amountWidth = share_paint::textWidth(amount, 36, 700);
    const qreal unitWidth = share_paint::textWidth(unit, 14);
    const qreal left = (w - amountWidth - unitWidth) / 2;
    const qreal baselineTop = 44;
    share_paint::text(painter, QRectF(left, baselineTop, amountWidth + 1, 46), amount, rgba(AppColors::accent), 36, 700,
                      Qt::AlignLeft | Qt::AlignBottom);
    share_paint::text(painter, QRectF(left + amountWidth, baselineTop, unitWidth + 1, 40), unit, rgba(AppColors::accent), 14, 400,
                      Qt::AlignLeft | Qt::AlignBottom);

    // The price box: the price, then the original price struck through.
    const QRectF priceBox((w - 104) / 2, 104, 104, 30);
    QLinearGradient light(priceBox.topLeft(), priceBox.topRight());
    light.setColorAt(0, rgba(Colors::priceBoxFrom));
    light.setColorAt(1, rgba(Colors::priceBoxTo));
    painter.setBrush(light);
    painter.drawRoundedRect(priceBox, 6, 6);
    const qreal priceWidth = share_paint::textWidth(m_plan.price, 16, 700);
    const qreal originWidth = share_paint::textWidth(m_plan.originPrice, 12);
    const qreal priceLeft = priceBox.left() + std::max<qreal>(4, (priceBox.width() - priceWidth - originWidth) / 2);
    share_paint::text(painter, QRectF(priceLeft, priceBox.top(), priceWidth + 1, priceBox.height()), m_plan.price, rgba(Colors::text87), 16, 700);
    const QRectF originBox(priceLeft + priceWidth, priceBox.top() + 2, std::min(originWidth + 1, priceBox.right() - priceLeft - priceWidth),
                           priceBox.height() - 2);
    share_paint::text(painter, originBox, m_plan.originPrice, rgba(Colors::text40), 12);
    if (!m_plan.originPrice.isEmpty()) {
        painter.setPen(QPen(rgba(Colors::text40), 1));
        const qreal mid = originBox.center().y() + 1;
        painter.drawLine(QPointF(originBox.left(), mid), QPointF(originBox.left() + originWidth, mid));
        painter.setPen(Qt::NoPen);
    }

    if (m_selected) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(rgba(AppColors::accent), 3));
        painter.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 9, 9);
        painter.setPen(Qt::NoPen);
    }

    // The discount badge, always (empty when the service sends no text).
    const QRectF badge(w - 40, 0, 40, 22);
    QPainterPath path;
    path.moveTo(badge.topLeft());
    path.lineTo(badge.right() - 10, badge.top());
    path.quadTo(badge.topRight(), QPointF(badge.right(), badge.top() + 10));
    path.lineTo(badge.bottomRight());
    path.lineTo(badge.left() + 10, badge.bottom());
    path.quadTo(badge.bottomLeft(), QPointF(badge.left(), badge.bottom() - 10));
    path.closeSubpath();
    painter.fillPath(path, blueGradient(badge));
    share_paint::text(painter, badge, m_plan.discount, rgba(Colors::badgeText), 14, 500, Qt::AlignCenter);
}

} // namespace zeph
