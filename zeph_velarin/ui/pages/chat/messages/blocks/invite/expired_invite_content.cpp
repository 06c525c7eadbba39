#include "ui/pages/chat/messages/blocks/invite/expired_invite_content.h"

#include "app_theme/app_text_style.h"
#include "ui/pages/chat/messages/blocks/common/media_palette.h"
#include "ui/pages/chat/messages/blocks/invite/invite_content.h"
#include "ui/text_and_icons/icon_painter.h"

#include <QPainter>

namespace zeph {
namespace {

QFont cardFont(int size)
{
    return app_theme::AppTextStyle::of(size, 400, app_theme::AppColors::textStandard).font();
}

} // namespace

ExpiredInviteContent::ExpiredInviteContent(int width, bool fromSelf, QWidget *parent)
    : QWidget(parent)
    , m_fromSelf(fromSelf)
{
    setFixedSize(width, kHeight);
}

void ExpiredInviteContent::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int pad = 12;
    const int w = width() - 2 * pad;
    p.setFont(cardFont(14));
    p.setPen(QColor::fromRgba(app_theme::AppColors::textSecondary));
    p.drawText(QRect(pad, 10, w, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(cardFont(14)).elidedText(InviteContent::title(m_fromSelf), Qt::ElideRight, w));
    const QRectF panel(pad, 10 + 30, w, 72);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(media_palette::invitePanel));
    p.drawRoundedRect(panel, 4, 4);
    const QRectF icon(panel.left() + 12, panel.center().y() - 12, 24, 24);
    ui::IconPainter::paint(p, icon, QStringLiteral("assets/vectors/area/invitation_title_expire.svg"), ui::BoxFit::contain,
                           QColor::fromRgba(app_theme::AppColors::textDisabled));
    p.setPen(QColor::fromRgba(app_theme::AppColors::textStandard));
    const int left = int(icon.right()) + 10;
    p.drawText(QRect(left, int(panel.top()), int(panel.right()) - 12 - left, int(panel.height())), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("邀请已失效"));
}

} // namespace zeph
