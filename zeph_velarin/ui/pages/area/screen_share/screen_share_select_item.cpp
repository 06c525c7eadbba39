#include "ui/pages/area/screen_share/screen_share_select_item.h"

#include "app_theme/app_colors.h"
#include "ui/pages/area/screen_share/share_paint.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QPainter>

namespace zeph {

namespace {
constexpr int kBadgeWidth = 30;
constexpr int kBadgeHeight = 16;
} // namespace

ScreenShareSelectItem::ScreenShareSelectItem(ScreenShareParam param, std::function<void(const ScreenShareParam &)> onChoose,
                                             QWidget *parent)
    : InteractiveView(parent)
    , m_param(std::move(param))
    , m_onChoose(std::move(onChoose))
{
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("ScreenShareSelectItem"));
}

void ScreenShareSelectItem::setSelected(bool selected)
{
    if (m_selected != selected) {
        m_selected = selected;
        update();
    }
}

QColor ScreenShareSelectItem::textColour() const
{
    using app_theme::AppColors;
    if (!m_param.active) {
        return QColor::fromRgba(AppColors::shareFadedText);
    }
    return QColor::fromRgba(m_selected ? AppColors::textHighlight : AppColors::lightTextSecondary);
}

void ScreenShareSelectItem::tapped(const QPoint &)
{
    if (!m_param.active) {
        return;
    }
    if (const std::function<void(const ScreenShareParam &)> onChoose = m_onChoose) {
        onChoose(m_param);
    }
}

void ScreenShareSelectItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0, kBadgeHeight / 2.0, 0, 0);
    if (m_selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(app_theme::AppColors::accent));
        painter.drawRoundedRect(box, 8, 8);
    }
    share_paint::text(painter, box, label(), textColour(), 16, 400, Qt::AlignCenter);
    if (!m_param.tag.isEmpty()) {
        ui::IconPainter::paint(painter, QRectF(width() - kBadgeWidth, 0, kBadgeWidth, kBadgeHeight),
                               QStringLiteral("assets/vectors/screen_share/screen_share_vip_pro_red_top.svg"), ui::BoxFit::contain,
                               std::nullopt);
    }
}

} // namespace zeph
