#pragma once

#include <QString>

#include <utility>

namespace zeph {

/// The signed-in session: who is signed in, whether the session is starting or ended by an
/// ejection, and the small display data the login window shows.
struct Login2State {
    bool pending = false;
    bool loginSuccess = false;
    bool ejected = false;
    bool autoLogin = false;
    QString phone;
    QString uid;
    QString signature;
    QString ejectedMessage;
    QString username;
    QString wxAvatar;
    QString wxNickName;
    bool forBindingView = false;
    QString avatar;
    /// The quote of the logging-in view: (words, author).
    std::pair<QString, QString> speech;

    /// Secrets redacted, the phone masked.
    [[nodiscard]] QString toString() const;
    friend bool operator==(const Login2State &, const Login2State &) = default;
};

} // namespace zeph
