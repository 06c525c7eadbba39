#include "ui/pages/login/login_sms_code_input.h"

#include "bloc/observe.h"
#include "logic/bloc/login/auth_bloc.h"
#include "uikit/inputs/digit_input_frame.h"
#include "uikit/inputs/sms_code_input.h"
#include "uikit/inputs/text_editing_controller.h"
#include "ui/pages/login/login_input_parts.h"

#include <QPointer>

namespace zeph {

namespace {

using zeph::login_input_parts::bare;
using zeph::login_input_parts::clearErrorOnEdit;

} // namespace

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

} // namespace zeph
