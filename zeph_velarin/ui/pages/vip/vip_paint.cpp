#include "ui/pages/vip/vip_paint.h"

#include "app_theme/app_colors.h"
#include "app_theme/membership_colors.h"
#include "uikit/accessibility/painted_text.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zeph::vip_paint {

using app_theme::AppColors;

namespace {

constexpr QRgb kGoldLight = app_theme::MembershipColors::goldLight;
constexpr QRgb kGoldDeep = app_theme::MembershipColors::goldDeep;
constexpr QRgb kPlainLight = app_theme::MembershipColors::plainLight;
constexpr QRgb kPlainDeep = app_theme::MembershipColors::plainDeep;

} // namespace

void text(QPainter &painter, const QRectF &box, const QString &text, const QColor &color, int pixelSize, Qt::Alignment alignment, bool struck)
{
    if (text.isEmpty()) {
        return;
    }
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    font.setStrikeOut(struck);
    painter.setFont(font);
    painter.setPen(color);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, int(box.width()));
    painter.drawText(box, int(alignment), shown);
    ui::accessibility::notePaintedText(painter, text);
    painter.restore();
}

void chevron(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(AppColors::textSecondary), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{box.topLeft(), QPointF(box.right(), box.center().y()), box.bottomLeft()});
    painter.restore();
}

void openVipBanner(QPainter &painter, const QRectF &box)
{
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor::fromRgba(kGoldDeep).darker(160));
    fill.setColorAt(1, QColor::fromRgba(AppColors::panel));
    QPainterPath path;
    path.addRoundedRect(box, 10, 10);
    painter.fillPath(path, fill);
}

void qrNoEffect(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(box, QColor::fromRgba(AppColors::textBright));
    const QRectF symbol = box.adjusted(14, 14, -14, -14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::lightIconBase));
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            if ((x * 3 + y * 5) % 4 != 0) {
                const qreal cell = symbol.width() / 7;
                painter.drawRect(QRectF(symbol.left() + x * cell, symbol.top() + y * cell, cell - 1, cell - 1));
            }
        }
    }
    painter.fillRect(box, QColor::fromRgba(app_theme::MembershipColors::codeShade));
    const QRectF circle(box.center().x() - 16, box.center().y() - 28, 32, 32);
    painter.setPen(QPen(QColor::fromRgba(AppColors::textBright), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(circle.adjusted(6, 6, -6, -6), 40 * 16, 290 * 16);
    painter.restore();
    text(painter, QRectF(box.left(), box.center().y() + 8, box.width(), 20), QStringLiteral("二维码已失效"),
         QColor::fromRgba(AppColors::textBright), 12, Qt::AlignCenter);
    text(painter, QRectF(box.left(), box.center().y() + 28, box.width(), 18), QStringLiteral("点击刷新"),
         QColor::fromRgba(AppColors::textHighlight), 11, Qt::AlignCenter);
}

void memberMark(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(AppColors::panel), 1.5));
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor::fromRgba(kGoldLight));
    fill.setColorAt(1, QColor::fromRgba(kGoldDeep));
    painter.setBrush(fill);
    painter.drawEllipse(box);
    painter.setPen(QPen(QColor::fromRgba(AppColors::vipBadgeText), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF v = box.adjusted(box.width() * 0.28, box.height() * 0.32, -box.width() * 0.28, -box.height() * 0.3);
    painter.drawPolyline(QPolygonF{v.topLeft(), QPointF(v.center().x(), v.bottom()), v.topRight()});
    painter.restore();
}

void pageBanner(QPainter &painter, const QRectF &box, bool member)
{
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor::fromRgba(member ? kGoldDeep : kPlainLight));
    fill.setColorAt(1, QColor::fromRgba(member ? AppColors::panel : kPlainDeep));
    QPainterPath path;
    path.addRoundedRect(box, 8, 8);
    painter.fillPath(path, fill);
}

void privilegeIcon(QPainter &painter, const QRectF &box, int number, bool member)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor::fromRgba(member ? kGoldLight : kPlainLight));
    fill.setColorAt(1, QColor::fromRgba(member ? kGoldDeep : kPlainDeep));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, box.width() * 0.3, box.width() * 0.3);
    QFont font = painter.font();
    font.setPixelSize(int(box.height() * 0.5));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(member ? AppColors::vipBadgeText : AppColors::textSecondary));
    painter.drawText(box, Qt::AlignCenter, QString::number(number));
    painter.restore();
}

} // namespace zeph::vip_paint
