#pragma once

#include "logic/bloc/login/auth_state.h"

#include <QWidget>

#include <functional>

namespace ui {
class FixedText;
}

namespace zeph {

class AuthBloc;

/// The 17-high line above a login input: its label and, while the state's error flag for the
/// input is set, the error text (at the right end, or in place of the label).
class LoginInputHeader : public QWidget {
    Q_OBJECT
public:
    struct Error {
        bool shown = false;
        QString text;
    };
    using ErrorOf = std::function<Error(const AuthState &)>;

    LoginInputHeader(AuthBloc &auth, QString label, ErrorOf errorOf, bool errorReplacesLabel, QWidget *parent = nullptr);
    [[nodiscard]] QString labelText() const;
    [[nodiscard]] QString errorText() const;
    [[nodiscard]] bool isErrorShown() const;

private:
    void render(const Error &error);
    QString m_label;
    bool m_errorReplacesLabel;
    ui::FixedText *m_labelText = nullptr;
    ui::FixedText *m_errorText = nullptr;
};

class LoginPhoneInputHeader final : public LoginInputHeader {
    Q_OBJECT
public:
    explicit LoginPhoneInputHeader(AuthBloc &auth, QWidget *parent = nullptr);
};
class WechatLoginPhoneInputHeader final : public LoginInputHeader {
    Q_OBJECT
public:
    explicit WechatLoginPhoneInputHeader(AuthBloc &auth, QWidget *parent = nullptr);
};
class LoginSmsCodeHeader final : public LoginInputHeader {
    Q_OBJECT
public:
    explicit LoginSmsCodeHeader(AuthBloc &auth, QWidget *parent = nullptr);
};
class LoginPasswordInputHeader final : public LoginInputHeader {
    Q_OBJECT
public:
    explicit LoginPasswordInputHeader(AuthBloc &auth, QWidget *parent = nullptr);
};
class LoginFirstPasswordInputHeader final : public LoginInputHeader {
    Q_OBJECT
public:
    explicit LoginFirstPasswordInputHeader(AuthBloc &auth, QWidget *parent = nullptr);
};
class LoginSecondPasswordInputHeader final : public LoginInputHeader {
    Q_OBJECT
public:
    explicit LoginSecondPasswordInputHeader(AuthBloc &auth, QWidget *parent = nullptr);
};

} // namespace zeph
