#include "uikit/interaction/regular_item_state_mixin.h"

namespace ui {

void RegularItemStateMixin::onEnter()
{
    if (!m_state.isHovering) {
        set(m_state.copyWith(true, std::nullopt));
    }
}

void RegularItemStateMixin::onExit()
{
    if (m_state.isHovering) {
        set(m_state.copyWith(false, false));
    }
}

void RegularItemStateMixin::onTapDown()
{
    if (!m_state.isPressed) {
        set(m_state.copyWith(std::nullopt, true));
    }
}

void RegularItemStateMixin::onTapUp()
{
    if (m_state.isPressed) {
        set(m_state.copyWith(std::nullopt, false));
    }
}

void RegularItemStateMixin::set(const RegularItemState &next)
{
    if (next == m_state) {
        return;
    }
    m_state = next;
    emit changed(m_state);
}

} // namespace ui
