#include "ui/pages/discover/discover_empty.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QPainter>

namespace zeph {

namespace {

ui::FixedTextProps emptyCaptionProps(qreal width)
{
    ui::FixedTextProps caption;
    caption.text = DiscoverEmpty::kText;
    caption.style = app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textSecondary);
    caption.width = width;
    caption.alignment = Qt::AlignHCenter;
    caption.maxLines = 1;
    return caption;
}

} // namespace

DiscoverEmpty::DiscoverEmpty(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DiscoverEmpty"));
}

QRectF DiscoverEmpty::imageRect() const
{
    return {(width() - kImageSize) / 2, kTop, kImageSize, kImageSize};
}

QSize DiscoverEmpty::sizeHint() const
{
    return QSize(200, static_cast<int>(kTop + kImageSize + kGap + ui::FixedText::rowHeight(emptyCaptionProps(200)) + 40));
}

void DiscoverEmpty::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF image = imageRect();
    ui::IconPainter::paint(painter, image, QStringLiteral("assets/rasters/empty_result.svg"), ui::BoxFit::fill, std::nullopt);
    const ui::FixedTextProps caption = emptyCaptionProps(width());
    ui::FixedText::paint(painter, QRectF(0, image.bottom() + kGap, width(), ui::FixedText::rowHeight(caption)), caption);
    ui::accessibility::notePaintedText(painter, kText);
}

} // namespace zeph
