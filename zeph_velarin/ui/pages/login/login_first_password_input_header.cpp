#include "ui/pages/login/login_first_password_input_header.h"

#include "logic/bloc/login/auth_bloc.h"
#include "logic/bloc/login/auth_state.h"

namespace zeph {

LoginFirstPasswordInputHeader::LoginFirstPasswordInputHeader(AuthBloc &auth, QWidget *parent)
    : LoginInputHeader(auth, QStringLiteral("新密码"),
                       [](const AuthState &s) { return Error{s.isFirstPasswordError, s.firstPasswordError}; }, false, parent)
{
}

} // namespace zeph
