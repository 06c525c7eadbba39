#include "ui/pages/login/login_phone_input_header.h"

#include "logic/bloc/login/auth_bloc.h"
#include "logic/bloc/login/auth_state.h"

namespace zeph {

LoginPhoneInputHeader::LoginPhoneInputHeader(AuthBloc &auth, QWidget *parent)
    : LoginInputHeader(auth, QStringLiteral("手机号码"), [](const AuthState &s) { return Error{s.isPhoneError, s.phoneError}; }, false, parent)
{
}

} // namespace zeph
