#include "ui/pages/area/screen_share/share_icon.h"

#include "uikit/text_and_icons/icon_painter.h"

#include <QPainter>

namespace zeph {

ShareIcon::ShareIcon(QString assetPath, QSize size, QWidget *parent)
    : QWidget(parent)
    , m_path(std::move(assetPath))
{
    setFixedSize(size);
}

void ShareIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ui::IconPainter::paint(painter, QRectF(rect()), m_path, ui::BoxFit::contain, std::nullopt);
}

} // namespace zeph
