#include "logic/bloc/login/login2_event.h"

#include "logic/bloc/login/login_text.h"

namespace zeph {

QString LoginSuccess::toString() const
{
    return QStringLiteral("LoginSuccess(autoLogin: %1, phone: %2, uid: %3, signature: %4, wxNickName: %5, forBindingView: %6)")
        .arg(autoLogin ? QStringLiteral("true") : QStringLiteral("false"), login_text::maskPhone(phone), uid,
             login_text::redact(signature), wxNickName, forBindingView ? QStringLiteral("true") : QStringLiteral("false"));
}

QString LoginEject::toString() const
{
    return QStringLiteral("LoginEject(deviceName: %1, time: %2, disable: %3)")
        .arg(deviceName)
        .arg(time)
        .arg(disable ? QStringLiteral("true") : QStringLiteral("false"));
}

QString LoginExit::toString() const
{
    return QStringLiteral("LoginExit(%1)").arg(callServerLogout ? QStringLiteral("true") : QStringLiteral("false"));
}

QString LoginChangedUserPhone::toString() const
{
    return QStringLiteral("LoginChangedUserPhone(%1)").arg(login_text::maskPhone(phone));
}

} // namespace zeph
