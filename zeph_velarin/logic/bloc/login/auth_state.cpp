#include "logic/bloc/login/auth_state.h"

#include "logic/bloc/login/login_text.h"

namespace zeph {

QString loginTypeWire(LoginType type)
{
    return type == LoginType::password ? QStringLiteral("PASSWORD") : QStringLiteral("SMSCODE");
}

QString AuthState::toString() const
{
    return QStringLiteral("AuthState(count: %1, phone: %2, uid: %3, signature: %4, pending: %5, success: %6, "
                          "networkLost: %7, isFrozen: %8, settingPassword: %9, showMask: %10, enabledAutoLogin: %11, "
                          "agreementChecked: %12, phoneError: %13, passwordError: %14, smsCodeError: %15, unionId: %16)")
        .arg(count)
        .arg(login_text::maskPhone(phone), uid, login_text::redact(signature), login_text::flagText(pending), login_text::flagText(success),
             login_text::flagText(networkLost), login_text::flagText(isFrozen), login_text::flagText(settingPassword))
        .arg(login_text::flagText(showMask), login_text::flagText(enabledAutoLogin), login_text::flagText(agreementChecked),
             isPhoneError ? phoneError : QString(), isPasswordError ? passwordError : QString(),
             isSmsCodeError ? smsCodeError : QString(), login_text::redact(unionId));
}

} // namespace zeph
