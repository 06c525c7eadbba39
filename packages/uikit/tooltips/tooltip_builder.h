#pragma once

#include "uikit/tooltips/custom_tooltip.h"

namespace ui {

/// A tip whose bubble is built on demand each time it shows; without a build function the view
/// gets no tip.
class TooltipBuilder : public QObject {
    Q_OBJECT
public:
    TooltipBuilder(QWidget *described, QPointF offset, TooltipAlignType alignment,
                   CustomTooltip::BubbleFactory build = {});

    [[nodiscard]] CustomTooltip *tooltip() const { return m_tooltip; }

private:
    CustomTooltip *m_tooltip = nullptr;
};

} // namespace ui
