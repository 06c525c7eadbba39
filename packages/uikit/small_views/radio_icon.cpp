#include "uikit/small_views/radio_icon.h"

namespace ui {

RadioIcon::RadioIcon(bool checked, std::function<void(bool)> onChange, RadioIconSize size, QWidget *parent)
    : BoxedIcon({.source = QStringLiteral("assets/vectors/mixer/radio_unchecked.svg")}, parent), m_checked(checked),
      m_onChange(std::move(onChange)), m_size(size)
{
    setProps(makeProps());
}

void RadioIcon::setChecked(bool checked)
{
    m_checked = checked;
    setProps(makeProps());
}

BoxedIconProps RadioIcon::makeProps() const
{
    BoxedIconProps props;
    props.source = m_checked ? QStringLiteral("assets/vectors/mixer/radio_checked.svg")
                             : QStringLiteral("assets/vectors/mixer/radio_unchecked.svg");
    props.size = m_size == RadioIconSize::mini ? 16 : 20;
    props.fit = BoxFit::fill;
    props.colorType = m_checked ? IconColorType::checked : IconColorType::normal;
    props.tooltipOffset = QPointF(0, -5);
    props.onTap = [this] {
        if (m_onChange) {
            m_onChange(!m_checked);
        }
    };
    return props;
}

} // namespace ui
