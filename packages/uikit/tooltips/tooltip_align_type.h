#pragma once

#include <QString>

namespace ui {

/// How a tooltip's horizontal offset is read: from the view's centre (`absolute`) or as a gap
/// from the view's edges (`frame`).
enum class TooltipAlignType { absolute, frame };

[[nodiscard]] inline QString toString(TooltipAlignType type)
{
    return type == TooltipAlignType::absolute ? QStringLiteral("TooltipAlignType.absolute")
                                              : QStringLiteral("TooltipAlignType.frame");
}

} // namespace ui
