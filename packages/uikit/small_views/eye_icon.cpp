#include "uikit/small_views/eye_icon.h"
#include "app_theme/app_colors.h"

using app_theme::AppColors;

namespace ui {

EyeIcon::EyeIcon(bool visible, std::function<void(bool)> onChange, QWidget *parent)
    : BoxedIcon({.source = QStringLiteral("assets/vectors/eye_on.svg")}, parent), m_visible(visible),
      m_onChange(std::move(onChange))
{
    setProps(makeProps());
}

void EyeIcon::setVisibleState(bool visible)
{
    m_visible = visible;
    setProps(makeProps());
}

BoxedIconProps EyeIcon::makeProps() const
{
    BoxedIconProps props;
    props.source = m_visible ? QStringLiteral("assets/vectors/eye_on.svg") : QStringLiteral("assets/vectors/eye_off.svg");
    props.size = 20;
    props.color = QColor::fromRgba(AppColors::textStandard);
    props.tooltipOffset = QPointF(0, -5);
    props.onTap = [this] {
        if (m_onChange) {
            m_onChange(!m_visible);
        }
    };
    return props;
}

} // namespace ui
