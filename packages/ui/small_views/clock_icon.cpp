#include "ui/small_views/clock_icon.h"

namespace ui {

ClockIcon::ClockIcon(QWidget *parent)
    : FixedIcon({.source = QStringLiteral("assets/vectors/chat/clock.svg"),
                 .colorType = IconColorType::fixed,
                 .baseColor = QColor::fromRgba(0x80FFFFFF)},
                parent)
{
}

} // namespace ui
