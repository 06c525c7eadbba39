#include "ui/pages/login/login_phone_input.h"

#include "bloc/observe.h"
#include "logic/bloc/login/auth_bloc.h"
#include "uikit/inputs/digit_input_frame.h"
#include "uikit/inputs/phone_input.h"
#include "uikit/inputs/text_editing_controller.h"
#include "ui/pages/login/login_input_parts.h"

#include <QPointer>

namespace zeph {

namespace {

using zeph::login_input_parts::bare;
using zeph::login_input_parts::clearErrorOnEdit;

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

} // namespace zeph
