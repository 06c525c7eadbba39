#pragma once

#include <QString>

#include <optional>

namespace ui {

/// Hover and press of one interactive view.
struct RegularItemState {
    bool isPressed = false;
    bool isHovering = false;

    [[nodiscard]] RegularItemState copyWith(std::optional<bool> hovering, std::optional<bool> pressed) const
    {
        return {pressed.value_or(isPressed), hovering.value_or(isHovering)};
    }
    friend bool operator==(const RegularItemState &, const RegularItemState &) = default;
};

/// The same two facts for a group of items, by item id (empty: none), so only one item of the
/// group shows them at a time.
struct SharedRegularItemState {
    QString isPressed;
    QString isHovering;

    [[nodiscard]] SharedRegularItemState copyWith(std::optional<QString> hovering, std::optional<QString> pressed) const
    {
        return {pressed.value_or(isPressed), hovering.value_or(isHovering)};
    }
    friend bool operator==(const SharedRegularItemState &, const SharedRegularItemState &) = default;
};

} // namespace ui
