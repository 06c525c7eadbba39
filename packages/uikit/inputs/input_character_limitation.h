#pragma once

#include <QString>

namespace ui {

/// Which characters the user may type or paste into an input.
enum class InputCharacterLimitation { none, digitsOnly, alphanumericsOnly };

[[nodiscard]] QString toString(InputCharacterLimitation value);

} // namespace ui
