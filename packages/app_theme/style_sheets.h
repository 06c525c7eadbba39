#pragma once

#include "app_theme/theme_data.h"

#include <QRgb>
#include <QString>

namespace app_theme {

/// `colour` as style sheets and rich-text spans spell it ("#AARRGGBB"), so a sheet built from a
/// theme colour draws exactly that colour.
[[nodiscard]] QString cssColour(QRgb colour);

/// The style sheet that gives a scroll area's vertical bar the look `bar` describes: a transparent
/// area and viewport, no arrows, a rounded thumb.
[[nodiscard]] QString scrollAreaStyleSheet(const ScrollBarTheme &bar);
/// The same rules for a bare `QScrollBar` (its own `setStyleSheet`).
[[nodiscard]] QString scrollBarStyleSheet(const ScrollBarTheme &bar);

} // namespace app_theme
