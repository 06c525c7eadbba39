#include "uikit/inputs/phone_input.h"

#include "uikit/inputs/digit_input_parts.h"

namespace ui {

namespace {

using ui::digit_input_parts::kPhoneLength;
using ui::digit_input_parts::boxedLook;

} // namespace

PhoneInput::PhoneInput(DigitInputProps props, QWidget *parent)
    : DigitInputFrame({.kind = InputFrameGeometry::Kind::box, .fieldHeight = 40, .radius = 12, .leftInset = 10,
                       .rightInset = 3, .textSize = 14},
                      [&props] {
                          props.hintText = QStringLiteral("在此输入手机号码");
                          props.onFocusChanged = {};
                          return std::move(props);
                      }(),
                      kPhoneLength, parent)
{
    refresh();
}

InputLook PhoneInput::look() const
{
    return boxedLook(m_props.isError);
}

} // namespace ui
