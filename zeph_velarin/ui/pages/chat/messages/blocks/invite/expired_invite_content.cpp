#include "ui/pages/chat/messages/blocks/invite/expired_invite_content.h"

#include "app_theme/app_colors.h"
#include "ui/pages/chat/messages/blocks/invite/invite_content.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QPainter>

namespace zeph {

ExpiredInviteContent::ExpiredInviteContent(int width, bool fromSelf, QWidget *parent)
    : QWidget(parent)
    , m_fromSelf(fromSelf)
{
    setFixedSize(width, kHeight);
}

void ExpiredInviteContent::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF panel = InviteContent::paintFrame(p, width(), m_fromSelf, 72);
    const QRectF icon(panel.left() + 12, panel.center().y() - 12, 24, 24);
    ui::IconPainter::paint(p, icon, QStringLiteral("assets/vectors/area/invitation_title_expire.svg"), ui::BoxFit::contain,
                           QColor::fromRgba(app_theme::AppColors::textDisabled));
    p.setPen(QColor::fromRgba(app_theme::AppColors::textStandard));
    const int left = int(icon.right()) + 10;
    p.drawText(QRect(left, int(panel.top()), int(panel.right()) - 12 - left, int(panel.height())), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("邀请已失效"));
}

} // namespace zeph
