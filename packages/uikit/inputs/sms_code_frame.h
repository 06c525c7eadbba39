#pragma once

#include "uikit/inputs/digit_input_frame.h"
#include "uikit/inputs/text_input_frame.h"

namespace ui {

class BoxedText;
class FixedText;

/// Base of the code inputs: 6 digits, and at the right end the countdown or "获取验证码".
class SmsCodeFrame : public DigitInputFrame {
    Q_OBJECT
public:
    /// The owner passes the seconds left as its countdown runs; below 0 shows the button.
    void setCount(int count);
    [[nodiscard]] int count() const { return m_props.count; }
    [[nodiscard]] bool isGetCodeButtonShown() const;
    [[nodiscard]] BoxedText *getCodeButton() const { return m_button; }
    [[nodiscard]] FixedText *countdownText() const { return m_countdown; }

protected:
    SmsCodeFrame(InputFrameGeometry geometry, DigitInputProps props, qreal buttonSize, int rightMargin, QWidget *parent);

private:
    void applyCount(int count);
    FixedText *m_countdown = nullptr;
    BoxedText *m_button = nullptr;
};

} // namespace ui
