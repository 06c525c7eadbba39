#pragma once

#include "ui/pages/login/login_phone_input.h"

#include <QWidget>

namespace ui {
class SmsCodeInput;
class TextEditingController;
} // namespace ui

namespace zeph {

class AuthBloc;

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

} // namespace zeph
