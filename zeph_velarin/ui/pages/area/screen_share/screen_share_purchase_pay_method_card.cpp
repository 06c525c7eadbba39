#include "ui/pages/area/screen_share/screen_share_purchase_pay_method_card.h"

#include "ui/pages/area/screen_share/screen_share_purchase_paint.h"
#include "ui/pages/area/screen_share/share_paint.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QPainter>

namespace zeph {

using app_theme::AppColors;
using Colors = app_theme::SharePurchaseColors;
using purchase_paint::blueGradient;
using purchase_paint::rgba;

namespace {

constexpr int kMethodWidth = 193;
constexpr int kMethodHeight = 36;

} // namespace

ScreenSharePurchasePayMethodRadio::ScreenSharePurchasePayMethodRadio(bool selected, std::function<void()> tap, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_selected(selected)
    , m_tap(std::move(tap))
{
    setObjectName(QStringLiteral("ScreenSharePurchasePayMethodRadio"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(16, 16);
}

void ScreenSharePurchasePayMethodRadio::setSelected(bool selected)
{
    if (selected != m_selected) {
        m_selected = selected;
        update();
    }
}

void ScreenSharePurchasePayMethodRadio::tapped(const QPoint &)
{
    if (const auto tap = m_tap) {
        tap();
    }
}

void ScreenSharePurchasePayMethodRadio::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const QRgb ring = isPressed() ? Colors::ringPressed : isHovering() ? Colors::ringHover : Colors::text40;
    painter.setPen(QPen(rgba(ring), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 6.5, 6.5);
    if (m_selected || isHovering() || isPressed()) {
        const QRgb dot = isPressed() ? AppColors::accentPressed : isHovering() ? Colors::dotHover : AppColors::accent;
        painter.setPen(Qt::NoPen);
        painter.setBrush(rgba(dot));
        painter.drawEllipse(centre, 4.57, 4.57);
    }
}

ScreenSharePurchasePayMethodCard::ScreenSharePurchasePayMethodCard(ScreenSharePurchasePayMethod method,
                                                                   std::function<void(ScreenSharePurchasePayMethod)> select, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_method(method)
    , m_select(std::move(select))
    , m_radio(new ScreenSharePurchasePayMethodRadio(false, [this] { tapped({}); }, this))
{
    setObjectName(QStringLiteral("ScreenSharePurchasePayMethodCard"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kMethodWidth, kMethodHeight);
    setAccessibleName(payMethodLabel(method));
}

void ScreenSharePurchasePayMethodCard::setSelected(bool selected)
{
    m_radio->setSelected(selected);
}

void ScreenSharePurchasePayMethodCard::tapped(const QPoint &)
{
    if (const auto select = m_select) {
        select(m_method);
    }
}

void ScreenSharePurchasePayMethodCard::resizeEvent(QResizeEvent *)
{
    m_radio->move(width() - 12 - m_radio->width(), (height() - m_radio->height()) / 2);
}

void ScreenSharePurchasePayMethodCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rgba(Colors::methodBox));
    painter.drawRoundedRect(QRectF(rect()), 6, 6);
    const QString icon = m_method == ScreenSharePurchasePayMethod::alipay ? QStringLiteral("assets/vectors/payment/alipay.svg")
                                                                          : QStringLiteral("assets/vectors/payment/wechat_pay.svg");
    ui::IconPainter::paint(painter, QRectF(12, (height() - 24) / 2.0, 24, 24), icon, ui::BoxFit::contain, std::nullopt);
    share_paint::text(painter, QRectF(44, 0, width() - 80, height()), payMethodLabel(m_method), rgba(Colors::nearBlack), 16);
}

} // namespace zeph
