#pragma once

#include "uikit/inputs/digit_input_frame.h"
#include "uikit/inputs/text_input_frame.h"

namespace ui {

/// The underlined phone field of the account pages ("请输入你的手机号", 11 digits).
class SingleLinePhoneInput : public DigitInputFrame {
    Q_OBJECT
public:
    explicit SingleLinePhoneInput(DigitInputProps props, QWidget *parent = nullptr);
    [[nodiscard]] InputLook look() const override;
};

} // namespace ui
