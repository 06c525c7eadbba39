#pragma once

#include "logic/bloc/login/auth_state.h"

#include <QString>

#include <functional>
#include <variant>

namespace zeph {

// Events of the sign-in state holder. Text forms (`toString`) never show a password, code,
// signature or union id, and mask phone numbers.

struct AuthLoginInit {
    bool autoLogin = false;
    friend bool operator==(const AuthLoginInit &, const AuthLoginInit &) = default;
};
struct AuthAutoLogin {
    QString phone;
    QString uid;
    QString signature;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const AuthAutoLogin &, const AuthAutoLogin &) = default;
};
struct AuthLoginWithSmsCode {
    QString phone;
    QString code;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const AuthLoginWithSmsCode &, const AuthLoginWithSmsCode &) = default;
};
struct AuthLoginWithPassword {
    QString phone;
    QString password;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const AuthLoginWithPassword &, const AuthLoginWithPassword &) = default;
};
struct AuthRequestLogin {
    QString phone;
    QString code;
    LoginType type = LoginType::smsCode;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const AuthRequestLogin &, const AuthRequestLogin &) = default;
};
struct AuthPhoneLostFocus {
    QString phone;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const AuthPhoneLostFocus &, const AuthPhoneLostFocus &) = default;
};
struct AuthSmsCodeLostFocus {
    QString code;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const AuthSmsCodeLostFocus &, const AuthSmsCodeLostFocus &) = default;
};
struct AuthPasswordLostFocus {
    QString password;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const AuthPasswordLostFocus &, const AuthPasswordLostFocus &) = default;
};
/// The sign-in inputs whose error a user's typing takes away.
enum class AuthInput { phone, smsCode, password };
/// The user typed into an input: its error no longer describes what it holds.
struct AuthInputEdited {
    AuthInput input = AuthInput::phone;
    friend bool operator==(const AuthInputEdited &, const AuthInputEdited &) = default;
};
struct AuthCleanError {
    friend bool operator==(const AuthCleanError &, const AuthCleanError &) = default;
};
struct AuthReset {
    friend bool operator==(const AuthReset &, const AuthReset &) = default;
};
struct AuthNetworkLost {
    friend bool operator==(const AuthNetworkLost &, const AuthNetworkLost &) = default;
};
struct AuthNetworkReset {
    friend bool operator==(const AuthNetworkReset &, const AuthNetworkReset &) = default;
};
struct AuthAgreementChanged {
    bool checked = false;
    friend bool operator==(const AuthAgreementChanged &, const AuthAgreementChanged &) = default;
};
struct AuthEnabledAutoLoginChanged {
    bool enabled = false;
    friend bool operator==(const AuthEnabledAutoLoginChanged &, const AuthEnabledAutoLoginChanged &) = default;
};
struct AuthAccountDisabled {
    qint64 disabledStartTime = 0;
    QString uid;
    QString phone;
    QString signature;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const AuthAccountDisabled &, const AuthAccountDisabled &) = default;
};
struct AuthUnfrozen {
    friend bool operator==(const AuthUnfrozen &, const AuthUnfrozen &) = default;
};
struct AuthResetPasswordUnfrozen {
    friend bool operator==(const AuthResetPasswordUnfrozen &, const AuthResetPasswordUnfrozen &) = default;
};
struct AuthCaptcha {
    QString phone;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const AuthCaptcha &, const AuthCaptcha &) = default;
};
struct AuthRequireSmsCode {
    QString phone;
    QString ticket;
    QString randStr;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const AuthRequireSmsCode &, const AuthRequireSmsCode &) = default;
};
struct AuthSmsCodeCountDown {
    friend bool operator==(const AuthSmsCodeCountDown &, const AuthSmsCodeCountDown &) = default;
};
struct AuthShowMask {
    bool show = false;
    friend bool operator==(const AuthShowMask &, const AuthShowMask &) = default;
};
struct AuthRequiredForgetPassword {
    QString phone;
    QString code;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const AuthRequiredForgetPassword &, const AuthRequiredForgetPassword &) = default;
};
struct AuthPasswordsLostFocus {
    QString password;
    QString repeated;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const AuthPasswordsLostFocus &, const AuthPasswordsLostFocus &) = default;
};
struct AuthUpdatePassword {
    QString password;
    QString repeated;
    QString code;
    std::function<void()> onSuccess;
    [[nodiscard]] QString toString() const;
    // Callbacks do not compare; two requests with the same texts are the same request.
    friend bool operator==(const AuthUpdatePassword &a, const AuthUpdatePassword &b)
    {
        return a.password == b.password && a.repeated == b.repeated && a.code == b.code;
    }
};
struct AuthPasswordSettingBack {
    friend bool operator==(const AuthPasswordSettingBack &, const AuthPasswordSettingBack &) = default;
};
struct AuthPasswordToMainWindow {
    friend bool operator==(const AuthPasswordToMainWindow &, const AuthPasswordToMainWindow &) = default;
};
struct AuthWxLogin {
    friend bool operator==(const AuthWxLogin &, const AuthWxLogin &) = default;
};
struct AuthSaveWxInfo {
    QString wxAvatar;
    QString wxNickName;
    QString unionId;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const AuthSaveWxInfo &, const AuthSaveWxInfo &) = default;
};
struct AuthToPhoneBindingPage {
    friend bool operator==(const AuthToPhoneBindingPage &, const AuthToPhoneBindingPage &) = default;
};
struct AuthBindingPhone {
    QString phone;
    QString code;
    QString unionId;
    QString wxNickName;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const AuthBindingPhone &, const AuthBindingPhone &) = default;
};
struct AuthTurnToMain {
    QString phone;
    QString uid;
    QString signature;
    bool forBindingView = false;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const AuthTurnToMain &, const AuthTurnToMain &) = default;
};

using AuthEvent = std::variant<AuthLoginInit, AuthAutoLogin, AuthLoginWithSmsCode, AuthLoginWithPassword, AuthRequestLogin,
                               AuthPhoneLostFocus, AuthSmsCodeLostFocus, AuthPasswordLostFocus, AuthInputEdited,
                               AuthCleanError, AuthReset, AuthNetworkLost, AuthNetworkReset, AuthAgreementChanged, AuthEnabledAutoLoginChanged,
                               AuthAccountDisabled, AuthUnfrozen, AuthResetPasswordUnfrozen, AuthCaptcha, AuthRequireSmsCode,
                               AuthSmsCodeCountDown, AuthShowMask, AuthRequiredForgetPassword, AuthPasswordsLostFocus,
                               AuthUpdatePassword, AuthPasswordSettingBack, AuthPasswordToMainWindow, AuthWxLogin,
                               AuthSaveWxInfo, AuthToPhoneBindingPage, AuthBindingPhone, AuthTurnToMain>;

} // namespace zeph
