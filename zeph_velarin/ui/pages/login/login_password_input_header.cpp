#include "ui/pages/login/login_password_input_header.h"

#include "logic/bloc/login/auth_bloc.h"
#include "logic/bloc/login/auth_state.h"

namespace zeph {

LoginPasswordInputHeader::LoginPasswordInputHeader(AuthBloc &auth, QWidget *parent)
    : LoginInputHeader(auth, QStringLiteral("密码"), [](const AuthState &s) { return Error{s.isPasswordError, s.passwordError}; }, false, parent)
{
}

} // namespace zeph
