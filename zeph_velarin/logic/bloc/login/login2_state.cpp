#include "logic/bloc/login/login2_state.h"

#include "logic/bloc/login/login_text.h"

namespace zeph {

QString Login2State::toString() const
{
    return QStringLiteral("Login2State(pending: %1, loginSuccess: %2, ejected: %3, autoLogin: %4, phone: %5, uid: %6, "
                          "signature: %7, ejectedMessage: %8, username: %9, wxNickName: %10, forBindingView: %11)")
        .arg(login_text::flagText(pending), login_text::flagText(loginSuccess), login_text::flagText(ejected), login_text::flagText(autoLogin), login_text::maskPhone(phone), uid,
             login_text::redact(signature), ejectedMessage, username)
        .arg(wxNickName, login_text::flagText(forBindingView));
}

} // namespace zeph
