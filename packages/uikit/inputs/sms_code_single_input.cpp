#include "uikit/inputs/sms_code_single_input.h"

#include "app_theme/app_colors.h"
#include "uikit/inputs/digit_input_parts.h"

using app_theme::AppColors;

namespace ui {

SmsCodeSingleInput::SmsCodeSingleInput(DigitInputProps props, QWidget *parent)
    : SmsCodeFrame({.kind = InputFrameGeometry::Kind::underline, .fieldHeight = 36, .gap = 0, .leftInset = 3,
                    .rightInset = 3},
                   [&props] {
                       props.controller = nullptr;
                       props.onBlur = {};
                       props.onFocusChanged = {};
                       return std::move(props);
                   }(),
                   16, 0, parent)
{
    refresh();
}

InputLook SmsCodeSingleInput::look() const
{
    InputLook result;
    result.text = QColor::fromRgba(m_props.isError ? digit_input_parts::kErrorRed : (isFocused() ? AppColors::textHighlight : AppColors::textSecondary));
    result.hint = QColor::fromRgba(AppColors::textSecondary);
    result.line = QColor::fromRgba(m_props.isError ? digit_input_parts::kErrorRed : (isFocused() ? AppColors::textHighlight : AppColors::ruleStrong));
    return result;
}

} // namespace ui
