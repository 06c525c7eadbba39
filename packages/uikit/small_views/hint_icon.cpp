#include "uikit/small_views/hint_icon.h"

namespace ui {

HintIcon::HintIcon(QColor color, QWidget *parent)
    : FixedIcon({.source = QStringLiteral("assets/vectors/hint.svg"), .colorType = IconColorType::fixed, .baseColor = color},
                parent)
{
}

} // namespace ui
