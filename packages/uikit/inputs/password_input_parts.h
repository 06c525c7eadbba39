#pragma once
// The error colour both password inputs draw their text and line in.

#include "app_theme/app_colors.h"

namespace ui::password_input_parts {

using app_theme::AppColors;

inline constexpr QRgb kErrorRed = AppColors::error;

} // namespace ui::password_input_parts
