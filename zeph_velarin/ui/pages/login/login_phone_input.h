#pragma once

#include <QWidget>

#include <functional>

namespace ui {
class PhoneInput;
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

} // namespace zeph
