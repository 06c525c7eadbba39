#include "ui/pages/login/login_second_password_input_header.h"

#include "logic/bloc/login/auth_bloc.h"
#include "logic/bloc/login/auth_state.h"

namespace zeph {

LoginSecondPasswordInputHeader::LoginSecondPasswordInputHeader(AuthBloc &auth, QWidget *parent)
    : LoginInputHeader(auth, QStringLiteral("确认密码"),
                       [](const AuthState &s) { return Error{s.isSecondPasswordError, s.secondPasswordError}; }, false, parent)
{
}

} // namespace zeph
