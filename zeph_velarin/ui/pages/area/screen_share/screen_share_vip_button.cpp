#include "ui/pages/area/screen_share/screen_share_vip_button.h"

#include "app_theme/app_colors.h"
#include "ui/pages/area/screen_share/share_paint.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QPainter>

namespace zeph {

namespace {
constexpr int kVipButtonPadding = 10;
constexpr int kArrow = 16;
} // namespace

ScreenShareVipButton::ScreenShareVipButton(bool isPro, std::function<void()> onTap, QWidget *parent)
    : InteractiveView(parent)
    , m_pro(isPro)
    , m_onTap(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("ScreenShareVipButton"));
    setFixedHeight(kHeight);
}

void ScreenShareVipButton::setPro(bool isPro)
{
    if (m_pro != isPro) {
        m_pro = isPro;
        updateGeometry();
        update();
    }
}

QString ScreenShareVipButton::text() const
{
    return m_pro ? QStringLiteral("续费PRO版") : QStringLiteral("升级PRO版");
}

QSize ScreenShareVipButton::sizeHint() const
{
    return {int(share_paint::textWidth(text(), 14, 500)) + kArrow + 2 * kVipButtonPadding, kHeight};
}

void ScreenShareVipButton::tapped(const QPoint &)
{
    if (const std::function<void()> onTap = m_onTap) {
        onTap();
    }
}

void ScreenShareVipButton::paintEvent(QPaintEvent *)
{
    using app_theme::AppColors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(m_pro ? AppColors::textBright : AppColors::accent));
    painter.drawRoundedRect(QRectF(rect()), 4, 4);
    const QColor ink = QColor::fromRgba(m_pro ? AppColors::accent : AppColors::textHighlight);
    const QRectF label(kVipButtonPadding, 0, width() - 2 * kVipButtonPadding - kArrow, height());
    share_paint::text(painter, label, text(), ink, 14, 500);
    ui::IconPainter::paint(painter, QRectF(width() - kVipButtonPadding - kArrow, (height() - kArrow) / 2.0, kArrow, kArrow),
                           QStringLiteral("assets/vectors/screen_share/screen_share_enter.svg"), ui::BoxFit::contain, ink);
}

} // namespace zeph
