#include "uikit/text_and_icons/text_lines.h"

#include <algorithm>

namespace ui {

LaidOutLines layoutTextLines(QTextLayout &layout, qreal width, const LinePlacer &place)
{
    LaidOutLines lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        LineSlot slot;
        if (place) {
            slot = place(line, lines.height);
        } else {
            line.setPosition(QPointF(0, lines.height));
            slot.height = line.height();
        }
        ++lines.count;
        lines.height += slot.height;
        lines.widest = std::max(lines.widest, line.naturalTextWidth());
        if (!slot.more) {
            break;
        }
    }
    layout.endLayout();
    return lines;
}

} // namespace ui
