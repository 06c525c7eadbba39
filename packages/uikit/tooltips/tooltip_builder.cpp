#include "uikit/tooltips/tooltip_builder.h"

namespace ui {

TooltipBuilder::TooltipBuilder(QWidget *described, QPointF offset, TooltipAlignType alignment,
                               CustomTooltip::BubbleFactory build)
    : QObject(described)
{
    if (build) {
        m_tooltip = new CustomTooltip(described, std::move(build), offset, alignment);
    }
}

} // namespace ui
