#include "uikit/small_views/radio_toggle_icon.h"

namespace ui {

RadioToggleIcon::RadioToggleIcon(bool checked, bool pressed, QWidget *parent) : FixedIcon(propsFor(checked, pressed), parent)
{
}

void RadioToggleIcon::setState(bool checked, bool pressed)
{
    setProps(propsFor(checked, pressed));
}

FixedIconProps RadioToggleIcon::propsFor(bool checked, bool pressed)
{
    FixedIconProps props;
    props.source = checked ? QStringLiteral("assets/vectors/mixer/radio_checked.svg")
                           : QStringLiteral("assets/vectors/mixer/radio_unchecked.svg");
    props.stateImages = true;
    props.pressed = pressed;
    return props;
}

} // namespace ui
