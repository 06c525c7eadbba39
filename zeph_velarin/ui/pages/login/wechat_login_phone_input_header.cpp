#include "ui/pages/login/wechat_login_phone_input_header.h"

#include "logic/bloc/login/auth_bloc.h"
#include "logic/bloc/login/auth_state.h"

namespace zeph {

WechatLoginPhoneInputHeader::WechatLoginPhoneInputHeader(AuthBloc &auth, QWidget *parent)
    : LoginInputHeader(auth, QStringLiteral("微信账号绑定手机号"), [](const AuthState &s) { return Error{s.isPhoneError, s.phoneError}; }, true, parent)
{
}

} // namespace zeph
