#include "ui/pages/login/login_inputs.h"

#include "bloc/observe.h"
#include "logic/bloc/login/auth_bloc.h"
#include "ui/inputs/input_field.h"
#include "ui/inputs/password_input.h"
#include "ui/inputs/digit_input_frame.h"
#include "ui/inputs/phone_input.h"
#include "ui/inputs/sms_code_input.h"
#include "ui/inputs/text_editing_controller.h"

#include <QPointer>
#include <QVBoxLayout>

namespace zeph {

namespace {
QVBoxLayout *bare(QWidget *widget)
{
    auto *column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    return column;
}

// Typing (not a text set by the page) takes the input's error away until it is checked again.
void clearErrorOnEdit(AuthBloc &auth, ui::InputField *field, AuthInput input)
{
    QObject::connect(field, &ui::InputField::edited, field, [&auth, input] { auth.add(AuthInputEdited{input}); });
}
} // namespace

LoginPhoneInput::LoginPhoneInput(AuthBloc &auth, ui::TextEditingController *phone, SubmitCallback onSubmitted, QWidget *parent)
    : QWidget(parent)
{
    QPointer<ui::TextEditingController> controller(phone);
    ui::DigitInputProps props;
    props.controller = phone;
    props.onSubmitted = std::move(onSubmitted);
    props.onBlur = [&auth, controller] { auth.add(AuthPhoneLostFocus{controller ? controller->text() : QString()}); };
    m_input = new ui::PhoneInput(std::move(props), this);
    clearErrorOnEdit(auth, m_input->field(), AuthInput::phone);
    bare(this)->addWidget(m_input);
    bloc::observeSelect(auth, this, [](const AuthState &s) { return s.isPhoneError; }, [this](bool error) { m_input->setError(error); });
}

LoginSmsCodeInput::LoginSmsCodeInput(AuthBloc &auth, ui::TextEditingController *phone, ui::TextEditingController *code,
                                     SubmitCallback onSubmitted, QWidget *parent)
    : QWidget(parent)
{
    QPointer<ui::TextEditingController> phoneText(phone);
    QPointer<ui::TextEditingController> codeText(code);
    ui::DigitInputProps props;
    props.controller = code;
    props.onSubmitted = std::move(onSubmitted);
    props.onBlur = [&auth, codeText] { auth.add(AuthSmsCodeLostFocus{codeText ? codeText->text() : QString()}); };
    props.onGetCode = [&auth, phoneText] { auth.add(AuthCaptcha{phoneText ? phoneText->text() : QString()}); };
    props.count = auth.state().count;
    m_input = new ui::SmsCodeInput(std::move(props), this);
    clearErrorOnEdit(auth, m_input->field(), AuthInput::smsCode);
    bare(this)->addWidget(m_input);
    bloc::observeSelect(auth, this, [](const AuthState &s) { return s.isSmsCodeError; }, [this](bool error) { m_input->setError(error); });
    bloc::observeSelect(auth, this, [](const AuthState &s) { return s.count; }, [this](int count) { m_input->setCount(count); });
}

LoginPasswordInput::LoginPasswordInput(AuthBloc &auth, SubmitCallback onSubmitted, ui::TextEditingController *password,
                                       ui::CapsLockSource *capsLock, QWidget *parent)
    : QWidget(parent)
{
    QPointer<ui::TextEditingController> controller(password);
    ui::PasswordInputProps props;
    props.hintText = QStringLiteral("在此输入密码");
    props.controller = password;
    props.capsLock = capsLock;
    props.onSubmitted = std::move(onSubmitted);
    props.onBlur = [&auth, controller] { auth.add(AuthPasswordLostFocus{controller ? controller->text() : QString()}); };
    m_input = new ui::PasswordInput(std::move(props), this);
    clearErrorOnEdit(auth, m_input->field(), AuthInput::password);
    bare(this)->addWidget(m_input);
    bloc::observeSelect(auth, this, [](const AuthState &s) { return s.isPasswordError; }, [this](bool error) { m_input->setError(error); });
}

} // namespace zeph
