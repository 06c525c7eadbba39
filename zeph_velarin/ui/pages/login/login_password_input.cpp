#include "ui/pages/login/login_password_input.h"

#include "bloc/observe.h"
#include "logic/bloc/login/auth_bloc.h"
#include "uikit/inputs/password_input.h"
#include "uikit/inputs/text_editing_controller.h"
#include "ui/pages/login/login_input_parts.h"

#include <QPointer>

namespace zeph {

namespace {

using zeph::login_input_parts::bare;
using zeph::login_input_parts::clearErrorOnEdit;

} // namespace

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
