#include "uikit/text_and_icons/svg_gen_image.h"

#include "uikit/text_and_icons/icon_painter.h"

namespace ui {

void SvgGenImage::svg(QPainter &painter, const QRectF &box, std::optional<QColor> color) const
{
    IconPainter::paint(painter, box, m_path, BoxFit::contain, color);
}

} // namespace ui
