#pragma once

#include <QString>

namespace ui {

/// Fixed colour rules for text-only buttons, each with its id text.
enum class ButtonTextType {
    lightCancelButtonType,
    confirmButtonType,
    settingButtonType,
    cancelButtonType,
    lightColorButtonType,
    confirmButtonWithGrayDisableType,
};

/// "LIGHT_CANCEL_BUTTON", "CONFIRM_BUTTON", ...
[[nodiscard]] QString buttonTextTypeId(ButtonTextType type);
/// "ButtonTextType.lightCancelButtonType", ...
[[nodiscard]] QString toString(ButtonTextType type);

} // namespace ui
