#pragma once

#include "uikit/text_and_icons/fixed_icon.h"

#include <QWidget>

namespace zeph::own_colours_icon {

/// An icon drawn in its own colours (the member badges show it as is, not tinted by state).
inline ui::FixedIcon *ownColoursIcon(const QString &source, qreal size, QWidget *parent)
{
    return new ui::FixedIcon(ui::FixedIconProps{.source = source, .size = size, .stateImages = true}, parent);
}

} // namespace zeph::own_colours_icon
