#pragma once

#include <QString>

namespace zeph {

/// The kind of a direct sign-in.
enum class LoginType { password, smsCode };
/// "PASSWORD", "SMSCODE".
[[nodiscard]] QString loginTypeWire(LoginType type);

/// What the login window shows: the attempt's phone, the result of a sign-in, the pending and
/// error flags of the inputs and the flags that pick the window's page.
struct AuthState {
    int count = -1;
    QString phone;
    QString uid;
    QString signature;
    QString name;
    QString avatar;
    bool pending = false;
    bool settingPassword = false;
    bool networkLost = false;
    bool isThirdPartyBindingPhone = false;
    bool showMask = false;
    bool isFrozen = false;
    bool success = false;
    bool enabledAutoLogin = true;
    bool agreementChecked = true;
    bool isPhoneError = false;
    bool isPasswordError = false;
    bool isSmsCodeError = false;
    bool isFirstPasswordError = false;
    bool isSecondPasswordError = false;
    QString phoneError;
    QString passwordError;
    QString smsCodeError;
    QString firstPasswordError;
    QString secondPasswordError;
    qint64 frozenStartTime = -1;
    QString stateCode;
    QString unionId;
    QString wxUrl;
    QString redirectUri;
    QString wxAvatar;
    QString wxNickName;
    bool forBindingView = false;

    /// A finished sign-in the session can take over.
    [[nodiscard]] bool loginDataAllSet() const { return success && !uid.isEmpty() && !signature.isEmpty(); }
    /// Secrets redacted, the phone masked.
    [[nodiscard]] QString toString() const;
    friend bool operator==(const AuthState &, const AuthState &) = default;
};

} // namespace zeph
