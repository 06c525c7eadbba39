#include "ui/widgets/user/vip_icon.h"

#include "ui/widgets/user/info_card_parts.h"

#include "ui/widgets/user/info_detail_widget.h"

using app_theme::AppColors;

namespace zeph {

using namespace info_card;

VipIcon::VipIcon(bool member, QWidget *parent)
    : QWidget(parent)
    , m_member(member)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(member ? QSize(129, 45) : QSize(0, 0));
}

void VipIcon::paintEvent(QPaintEvent *)
{
    if (!m_member) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QString asset = QStringLiteral("assets/rasters/vip_icon.png");
    if (ui::AssetPaths::exists(asset)) {
        painter.drawImage(QRectF(rect()), QImage(ui::AssetPaths::resolve(asset)));
    } else {
        paintVipBadge(painter, QRectF(rect()));
    }
}

} // namespace zeph
