#pragma once

#include "ui/pages/login/login_phone_input.h"

#include <QWidget>

namespace ui {
class CapsLockSource;
class PasswordInput;
class TextEditingController;
} // namespace ui

namespace zeph {

class AuthBloc;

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
