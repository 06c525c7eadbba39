#pragma once

#include "uikit/tooltips/tooltip_align_type.h"

#include <QPointF>
#include <QSizeF>

namespace ui {

/// Top-left corner of a tooltip bubble of `bubble` size in an overlay of `overlay` size, for a
/// described view of `view` size whose centre lies at `viewCentre`. A positive dy puts the bubble
/// above the view, a negative one below, zero centres it on the view's centre line; the bubble is
/// kept 10 px inside the overlay's edges where it would cross them.
[[nodiscard]] QPointF positionTooltip(const QSizeF &bubble, const QPointF &offset, const QSizeF &view,
                                      const QSizeF &overlay, const QPointF &viewCentre, TooltipAlignType alignment);

} // namespace ui
