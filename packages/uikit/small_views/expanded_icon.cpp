#include "uikit/small_views/expanded_icon.h"
#include "app_theme/app_colors.h"

using app_theme::AppColors;

namespace ui {

ExpandedIcon::ExpandedIcon(bool expanded, bool dimmed, bool hovering, QWidget *parent)
    : FixedIcon(propsFor(expanded, dimmed, hovering), parent)
{
}

void ExpandedIcon::setState(bool expanded, bool dimmed, bool hovering)
{
    setProps(propsFor(expanded, dimmed, hovering));
}

QColor ExpandedIcon::colorFor(bool expanded, bool dimmed, bool hovering)
{
    if (expanded) {
        if (dimmed) {
            return QColor::fromRgba(AppColors::textSecondary);
        }
        return QColor::fromRgba(hovering ? AppColors::textHighlight : AppColors::textStandard);
    }
    return QColor::fromRgba(hovering && !dimmed ? AppColors::textHighlight : AppColors::textSecondary);
}

FixedIconProps ExpandedIcon::propsFor(bool expanded, bool dimmed, bool hovering)
{
    FixedIconProps props;
    props.source = expanded ? QStringLiteral("assets/vectors/area/down.svg") : QStringLiteral("assets/vectors/area/right.svg");
    props.size = 16;
    props.colorType = IconColorType::fixed;
    props.baseColor = colorFor(expanded, dimmed, hovering);
    return props;
}

} // namespace ui
