#pragma once

#include "uikit/inputs/digit_input_frame.h"
#include "uikit/inputs/sms_code_frame.h"
#include "uikit/inputs/text_input_frame.h"

namespace ui {

/// The underlined code field of the account and area pages; keeps its text itself.
class SmsCodeSingleInput : public SmsCodeFrame {
    Q_OBJECT
public:
    explicit SmsCodeSingleInput(DigitInputProps props, QWidget *parent = nullptr);
    [[nodiscard]] InputLook look() const override;
};

} // namespace ui
