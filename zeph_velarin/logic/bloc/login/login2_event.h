#pragma once

#include <QString>

#include <variant>

namespace zeph {

/// A complete sign-in handed over by the login window.
struct LoginSuccess {
    bool autoLogin = false;
    QString phone;
    QString uid;
    QString signature;
    QString wxAvatar;
    QString wxNickName;
    bool forBindingView = false;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const LoginSuccess &, const LoginSuccess &) = default;
};

struct LoginEject {
    QString deviceName;
    qint64 time = 0; ///< ms since the epoch
    bool disable = false;
    QString disableMessage;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const LoginEject &, const LoginEject &) = default;
};

struct LoginExit {
    bool callServerLogout = false;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const LoginExit &, const LoginExit &) = default;
};

struct LoginUserDisable {
    friend bool operator==(const LoginUserDisable &, const LoginUserDisable &) = default;
};
struct LoginEjectClear {
    friend bool operator==(const LoginEjectClear &, const LoginEjectClear &) = default;
};
struct LoginChangedUserPhone {
    QString phone;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const LoginChangedUserPhone &, const LoginChangedUserPhone &) = default;
};
struct LoginChangedUsername {
    QString name;
    friend bool operator==(const LoginChangedUsername &, const LoginChangedUsername &) = default;
};
struct LoginSpeechSet {
    friend bool operator==(const LoginSpeechSet &, const LoginSpeechSet &) = default;
};

using Login2Event = std::variant<LoginSuccess, LoginEject, LoginExit, LoginUserDisable, LoginEjectClear,
                                 LoginChangedUserPhone, LoginChangedUsername, LoginSpeechSet>;

} // namespace zeph
