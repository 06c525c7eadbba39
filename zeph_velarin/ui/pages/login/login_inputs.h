#pragma once

#include <QWidget>

#include <functional>

namespace ui {
class CapsLockSource;
class PasswordInput;
class PhoneInput;
class SmsCodeInput;
class TextEditingController;
} // namespace ui

namespace zeph {

class AuthBloc;

using SubmitCallback = std::function<void(const QString &)>;

/// The toolkit's phone input, marked in error by the sign-in state; leaving it checks the phone.
class LoginPhoneInput final : public QWidget {
    Q_OBJECT
public:
    LoginPhoneInput(AuthBloc &auth, ui::TextEditingController *phone, SubmitCallback onSubmitted, QWidget *parent = nullptr);
    [[nodiscard]] ui::PhoneInput *input() const { return m_input; }

private:
    ui::PhoneInput *m_input = nullptr;
};

/// The toolkit's SMS-code input: the countdown of the state, "获取验证码" asking for a captcha
/// with the phone text as it is.
class LoginSmsCodeInput final : public QWidget {
    Q_OBJECT
public:
    LoginSmsCodeInput(AuthBloc &auth, ui::TextEditingController *phone, ui::TextEditingController *code,
                      SubmitCallback onSubmitted, QWidget *parent = nullptr);
    [[nodiscard]] ui::SmsCodeInput *input() const { return m_input; }

private:
    ui::SmsCodeInput *m_input = nullptr;
};

/// The toolkit's password input with the caps-lock mark.
class LoginPasswordInput final : public QWidget {
    Q_OBJECT
public:
    LoginPasswordInput(AuthBloc &auth, SubmitCallback onSubmitted, ui::TextEditingController *password,
                       ui::CapsLockSource *capsLock, QWidget *parent = nullptr);
    [[nodiscard]] ui::PasswordInput *input() const { return m_input; }

private:
    ui::PasswordInput *m_input = nullptr;
};

} // namespace zeph
