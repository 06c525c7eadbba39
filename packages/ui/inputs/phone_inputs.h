#pragma once

#include "ui/inputs/text_input_frame.h"

#include <functional>

namespace ui {

class BoxedText;
class FixedText;

/// The number with its 4th to 7th characters replaced by " •••• "; empty for an empty number.
[[nodiscard]] QString phoneMask(const QString &phone);

/// What the phone and code inputs take from their owner; each input uses the fields its form has.
struct DigitInputProps {
    QString hintText;
    bool isError = false;
    TextEditingController *controller = nullptr;
    std::function<void(const QString &)> onChanged;
    std::function<void(const QString &)> onSubmitted;
    std::function<void()> onBlur;
    std::function<void(bool)> onFocusChanged;
    /// Seconds left of the resend countdown; negative while none runs (code inputs).
    int count = -1;
    std::function<void()> onGetCode;
};

/// Base of the four digit-only inputs: digits first, then the length limit.
class DigitInputFrame : public TextInputFrame {
    Q_OBJECT
public:
    void setError(bool isError);

protected:
    DigitInputFrame(InputFrameGeometry geometry, DigitInputProps props, int maxLength, QWidget *parent);
    void onFocusChange(bool focused) override;
    DigitInputProps m_props;
};

/// The boxed phone field of the sign-in window ("在此输入手机号码", 11 digits).
class PhoneInput : public DigitInputFrame {
    Q_OBJECT
public:
    explicit PhoneInput(DigitInputProps props, QWidget *parent = nullptr);
    [[nodiscard]] InputLook look() const override;
};

/// The underlined phone field of the account pages ("请输入你的手机号", 11 digits).
class SingleLinePhoneInput : public DigitInputFrame {
    Q_OBJECT
public:
    explicit SingleLinePhoneInput(DigitInputProps props, QWidget *parent = nullptr);
    [[nodiscard]] InputLook look() const override;
};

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

/// The boxed code field of the sign-in window ("在此输入验证码").
class SmsCodeInput : public SmsCodeFrame {
    Q_OBJECT
public:
    explicit SmsCodeInput(DigitInputProps props, QWidget *parent = nullptr);
    [[nodiscard]] InputLook look() const override;
};

/// The underlined code field of the account and area pages; keeps its text itself.
class SmsCodeSingleInput : public SmsCodeFrame {
    Q_OBJECT
public:
    explicit SmsCodeSingleInput(DigitInputProps props, QWidget *parent = nullptr);
    [[nodiscard]] InputLook look() const override;
};

} // namespace ui
