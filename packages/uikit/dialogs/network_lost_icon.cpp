#include "uikit/dialogs/network_lost_icon.h"

#include "uikit/text_and_icons/asset_paths.h"

#include <QPainter>
#include <QPixmap>

namespace ui {

NetworkLostIcon::NetworkLostIcon(QWidget *parent) : QWidget(parent)
{
    setFixedSize(160, 160);
}

void NetworkLostIcon::paintEvent(QPaintEvent *)
{
    const QPixmap picture(AssetPaths::resolve(QStringLiteral("assets/rasters/network_lost.webp")));
    if (!picture.isNull()) {
        QPainter(this).drawPixmap(rect(), picture);
    }
}

} // namespace ui
