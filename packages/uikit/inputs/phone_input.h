#pragma once

#include "uikit/inputs/digit_input_frame.h"
#include "uikit/inputs/text_input_frame.h"

namespace ui {

/// The boxed phone field of the sign-in window ("在此输入手机号码", 11 digits).
class PhoneInput : public DigitInputFrame {
    Q_OBJECT
public:
    explicit PhoneInput(DigitInputProps props, QWidget *parent = nullptr);
    [[nodiscard]] InputLook look() const override;
};

} // namespace ui
