#include "ui/pages/login/login_sms_code_header.h"

#include "logic/bloc/login/auth_bloc.h"
#include "logic/bloc/login/auth_state.h"

namespace zeph {

LoginSmsCodeHeader::LoginSmsCodeHeader(AuthBloc &auth, QWidget *parent)
    : LoginInputHeader(auth, QStringLiteral("验证码"), [](const AuthState &s) { return Error{s.isSmsCodeError, s.smsCodeError}; }, false, parent)
{
}

} // namespace zeph
