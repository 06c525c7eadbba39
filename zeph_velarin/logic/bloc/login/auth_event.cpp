#include "logic/bloc/login/auth_event.h"

#include "logic/bloc/login/login_text.h"

namespace zeph {

using login_text::maskPhone;
using login_text::redact;

QString AuthAutoLogin::toString() const
{
    return QStringLiteral("AuthAutoLogin(phone: %1, uid: %2, signature: %3)").arg(maskPhone(phone), uid, redact(signature));
}
QString AuthLoginWithSmsCode::toString() const
{
    return QStringLiteral("AuthLoginWithSmsCode(phone: %1, code: %2)").arg(maskPhone(phone), redact(code));
}
QString AuthLoginWithPassword::toString() const
{
    return QStringLiteral("AuthLoginWithPassword(phone: %1, password: %2)").arg(maskPhone(phone), redact(password));
}
QString AuthRequestLogin::toString() const
{
    return QStringLiteral("AuthRequestLogin(phone: %1, code: %2, type: %3)").arg(maskPhone(phone), redact(code), loginTypeWire(type));
}
QString AuthPhoneLostFocus::toString() const { return QStringLiteral("AuthPhoneLostFocus(%1)").arg(maskPhone(phone)); }
QString AuthSmsCodeLostFocus::toString() const { return QStringLiteral("AuthSmsCodeLostFocus(%1)").arg(redact(code)); }
QString AuthPasswordLostFocus::toString() const { return QStringLiteral("AuthPasswordLostFocus(%1)").arg(redact(password)); }
QString AuthAccountDisabled::toString() const
{
    return QStringLiteral("AuthAccountDisabled(disabledStartTime: %1, uid: %2, phone: %3, signature: %4)")
        .arg(disabledStartTime)
        .arg(uid, maskPhone(phone), redact(signature));
}
QString AuthCaptcha::toString() const { return QStringLiteral("AuthCaptcha(%1)").arg(maskPhone(phone)); }
QString AuthRequireSmsCode::toString() const
{
    return QStringLiteral("AuthRequireSmsCode(phone: %1, ticket: %2, randStr: %3)").arg(maskPhone(phone), redact(ticket), redact(randStr));
}
QString AuthRequiredForgetPassword::toString() const
{
    return QStringLiteral("AuthRequiredForgetPassword(phone: %1, code: %2)").arg(maskPhone(phone), redact(code));
}
QString AuthPasswordsLostFocus::toString() const
{
    return QStringLiteral("AuthPasswordsLostFocus(%1, %2)").arg(redact(password), redact(repeated));
}
QString AuthUpdatePassword::toString() const
{
    return QStringLiteral("AuthUpdatePassword(%1, %2, code: %3)").arg(redact(password), redact(repeated), redact(code));
}
QString AuthSaveWxInfo::toString() const
{
    return QStringLiteral("AuthSaveWxInfo(wxNickName: %1, unionId: %2)").arg(wxNickName, redact(unionId));
}
QString AuthBindingPhone::toString() const
{
    return QStringLiteral("AuthBindingPhone(phone: %1, code: %2, unionId: %3, wxNickName: %4)")
        .arg(maskPhone(phone), redact(code), redact(unionId), wxNickName);
}
QString AuthTurnToMain::toString() const
{
    return QStringLiteral("AuthTurnToMain(phone: %1, uid: %2, signature: %3, forBindingView: %4)")
        .arg(maskPhone(phone), uid, redact(signature), forBindingView ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace zeph
