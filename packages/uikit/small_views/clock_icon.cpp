#include "uikit/small_views/clock_icon.h"
#include "app_theme/app_colors.h"

using app_theme::AppColors;

namespace ui {

ClockIcon::ClockIcon(QWidget *parent)
    : FixedIcon({.source = QStringLiteral("assets/vectors/chat/clock.svg"),
                 .colorType = IconColorType::fixed,
                 .baseColor = QColor::fromRgba(AppColors::textSecondary)},
                parent)
{
}

} // namespace ui
