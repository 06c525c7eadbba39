#include "ui/pages/area/screen_share/screen_share_title_invite.h"

#include "app_theme/app_colors.h"
#include "ui/pages/area/screen_share/share_paint.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QPainter>

namespace zeph {

namespace {
const QString kInviteLead = QStringLiteral("邀请好友注册领取");
const QString kTail = QStringLiteral("版");
constexpr int kInviteBadgeWidth = 30;
constexpr int kInviteBadgeHeight = 16;
constexpr int kInviteArrow = 16;
constexpr int kInviteGap = 2;
} // namespace

ScreenShareTitleInvite::ScreenShareTitleInvite(std::function<void()> onTap, QWidget *parent)
    : InteractiveView(parent)
    , m_onTap(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("ScreenShareTitleInvite"));
    setFixedSize(sizeHint());
}

QSize ScreenShareTitleInvite::sizeHint() const
{
    return {int(share_paint::textWidth(kInviteLead, 14) + share_paint::textWidth(kTail, 14)) + kInviteBadgeWidth + kInviteArrow + 3 * kInviteGap, 30};
}

void ScreenShareTitleInvite::tapped(const QPoint &)
{
    if (const std::function<void()> onTap = m_onTap) {
        onTap();
    }
}

void ScreenShareTitleInvite::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor grey = QColor::fromRgba(app_theme::AppColors::midGrey);
    qreal x = 0;
    const qreal lead = share_paint::textWidth(kInviteLead, 14);
    share_paint::text(painter, QRectF(x, 0, lead, height()), kInviteLead, grey, 14);
    x += lead + kInviteGap;
    ui::IconPainter::paint(painter, QRectF(x, (height() - kInviteBadgeHeight) / 2.0, kInviteBadgeWidth, kInviteBadgeHeight),
                           QStringLiteral("assets/vectors/screen_share/screen_share_vip_pro_red.svg"), ui::BoxFit::contain, std::nullopt);
    x += kInviteBadgeWidth + kInviteGap;
    const qreal tail = share_paint::textWidth(kTail, 14);
    share_paint::text(painter, QRectF(x, 0, tail, height()), kTail, grey, 14);
    x += tail + kInviteGap;
    ui::IconPainter::paint(painter, QRectF(x, (height() - kInviteArrow) / 2.0, kInviteArrow, kInviteArrow),
                           QStringLiteral("assets/vectors/screen_share/screen_share_enter.svg"), ui::BoxFit::contain, grey);
}

} // namespace zeph
