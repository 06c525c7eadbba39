#include "ui/pages/discover/discover_searching_widget.h"

#include "uikit/text_and_icons/icon_painter.h"

#include <QPainter>

namespace zeph {

DiscoverSearchingWidget::DiscoverSearchingWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DiscoverSearchingWidget"));
    setAccessibleName(QStringLiteral("搜索中"));
}

QRectF DiscoverSearchingWidget::imageRect() const
{
    return {(width() - kImageSize) / 2, kTop, kImageSize, kImageSize};
}

QSize DiscoverSearchingWidget::sizeHint() const
{
    return QSize(200, static_cast<int>(kTop + kImageSize + 40));
}

void DiscoverSearchingWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    ui::IconPainter::paint(painter, imageRect(), QStringLiteral("assets/rasters/searching_black.webp"), ui::BoxFit::fill,
                           std::nullopt);
}

} // namespace zeph
