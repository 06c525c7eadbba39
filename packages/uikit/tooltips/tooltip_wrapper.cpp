#include "uikit/tooltips/tooltip_wrapper.h"

#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/tooltips/tooltip_container.h"
#include "app_theme/app_colors.h"

using app_theme::AppColors;

namespace ui {

TooltipWrapper::TooltipWrapper(QWidget *described, TooltipWrapperProps props)
    : QObject(described), m_described(described)
{
    setProps(std::move(props));
}

void TooltipWrapper::setProps(TooltipWrapperProps props)
{
    m_props = std::move(props);
    if (m_props.text.isEmpty()) {
        delete m_tooltip;
        m_tooltip = nullptr;
        return;
    }
    const auto factory = [props = m_props] { return buildBubble(props); };
    if (m_tooltip == nullptr) {
        m_tooltip = new CustomTooltip(m_described, factory, m_props.offset, m_props.alignment);
    } else {
        m_tooltip->setBubbleFactory(factory);
        m_tooltip->setOffset(m_props.offset);
        // A tip on screen while its view changes it (a toggle pressed under the resting
        // pointer) shows the new text at once, not the old one until the pointer leaves.
        if (m_tooltip->isShowing()) {
            m_tooltip->show();
        }
    }
}

QWidget *TooltipWrapper::buildBubble(const TooltipWrapperProps &props)
{
    const QSizeF limit = props.maxSize.value_or(QSizeF(144, 1e6));
    FixedTextProps text;
    text.text = props.text;
    text.style = app_theme::AppTextStyle::standard();
    text.maxLines = props.maxLines;
    const QSizeF natural = FixedText::measure(text, limit.width());
    // A tip that wraps takes the whole width it is allowed, as a wrapped paragraph does.
    const bool wraps = natural.height() > FixedText::rowHeight(text);
    text.width = wraps ? limit.width() : qMin(natural.width(), limit.width());
    auto *label = new FixedText(text);
    label->setFixedSize(QSizeF(*text.width, qMin(natural.height(), limit.height())).toSize());
    return new TooltipContainer(label, QMargins(10, 6, 10, 6), QColor::fromRgba(AppColors::panel));
}

} // namespace ui
