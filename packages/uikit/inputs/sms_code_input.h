#pragma once

#include "uikit/inputs/digit_input_frame.h"
#include "uikit/inputs/sms_code_frame.h"
#include "uikit/inputs/text_input_frame.h"

namespace ui {

/// The boxed code field of the sign-in window ("在此输入验证码").
class SmsCodeInput : public SmsCodeFrame {
    Q_OBJECT
public:
    explicit SmsCodeInput(DigitInputProps props, QWidget *parent = nullptr);
    [[nodiscard]] InputLook look() const override;
};

} // namespace ui
