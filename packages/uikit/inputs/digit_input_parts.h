#pragma once
// The length and looks the phone and code inputs share.

#include "uikit/inputs/text_input_frame.h"
#include "app_theme/app_colors.h"

namespace ui::digit_input_parts {

using app_theme::AppColors;

inline constexpr int kPhoneLength = 11;

inline constexpr QRgb kErrorRed = AppColors::error;

inline InputLook boxedLook(bool isError)
{
    InputLook look;
    look.text = QColor::fromRgba(isError ? kErrorRed : AppColors::textHighlight);
    look.hint = QColor::fromRgba(AppColors::faintLine);
    look.line = QColor::fromRgba(isError ? kErrorRed : AppColors::faintLine);
    return look;
}

} // namespace ui::digit_input_parts
