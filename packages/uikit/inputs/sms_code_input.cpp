#include "uikit/inputs/sms_code_input.h"

#include "uikit/inputs/digit_input_parts.h"

namespace ui {

namespace {

using ui::digit_input_parts::boxedLook;

} // namespace

SmsCodeInput::SmsCodeInput(DigitInputProps props, QWidget *parent)
    : SmsCodeFrame({.kind = InputFrameGeometry::Kind::box, .fieldHeight = 40, .radius = 12, .leftInset = 10,
                    .rightInset = 3, .textSize = 14},
                   [&props] {
                       props.hintText = QStringLiteral("在此输入验证码");
                       props.onFocusChanged = {};
                       props.onChanged = {};
                       return std::move(props);
                   }(),
                   14, 12, parent)
{
    refresh();
}

InputLook SmsCodeInput::look() const
{
    return boxedLook(m_props.isError);
}

} // namespace ui
