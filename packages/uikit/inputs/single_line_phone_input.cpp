#include "uikit/inputs/single_line_phone_input.h"

#include "app_theme/theme_data_helper.h"
#include "app_theme/app_colors.h"
#include "uikit/inputs/digit_input_parts.h"

using app_theme::AppColors;

namespace ui {

namespace {

using ui::digit_input_parts::kPhoneLength;

} // namespace

SingleLinePhoneInput::SingleLinePhoneInput(DigitInputProps props, QWidget *parent)
    : DigitInputFrame({.kind = InputFrameGeometry::Kind::underline, .fieldHeight = 33, .leftInset = 3, .rightInset = 3,
                       .textSize = 14},
                      [&props] {
                          props.hintText = QStringLiteral("请输入你的手机号");
                          props.onBlur = {};
                          return std::move(props);
                      }(),
                      kPhoneLength, parent)
{
    refresh();
}

InputLook SingleLinePhoneInput::look() const
{
    InputLook result;
    result.text = QColor::fromRgba(m_props.isError ? digit_input_parts::kErrorRed : AppColors::textHighlight);
    result.hint = QColor::fromRgba(AppColors::textSecondary);
    if (m_props.isError) {
        result.line = QColor::fromRgba(digit_input_parts::kErrorRed);
    } else if (isFocused()) {
        result.line = QColor::fromRgba(AppColors::textHighlight);
    } else {
        result.line =
            app_theme::ThemeDataHelper::themeOf(this).extensions.input.value_or(app_theme::InputTheme{}).inputUnderlineColor;
    }
    return result;
}

} // namespace ui
