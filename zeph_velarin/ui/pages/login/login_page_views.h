#pragma once
// The pages of the login window; each gets from `LoginViews` the text controllers it shows and
// its ways to other pages.

#include "ui/pages/login/login_scope.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace ui {
class TextEditingController;
class FixedText;
} // namespace ui

namespace zeph {

using PageAction = std::function<void()>;

class SmsLoginView final : public QWidget {
    Q_OBJECT
public:
    SmsLoginView(const LoginScope &scope, ui::TextEditingController *phone, ui::TextEditingController *code,
                 PageAction toPassword, QWidget *parent = nullptr);
    void loginWithSms();

private:
    AuthBloc &m_auth;
    ui::TextEditingController *m_phone;
    ui::TextEditingController *m_code;
};

class PasswordLoginView final : public QWidget {
    Q_OBJECT
public:
    PasswordLoginView(const LoginScope &scope, ui::TextEditingController *phone, ui::TextEditingController *password,
                      PageAction toSms, PageAction toForget, QWidget *parent = nullptr);
    void loginWithPassword();

private:
    AuthBloc &m_auth;
    ui::TextEditingController *m_phone;
    ui::TextEditingController *m_password;
};

class ForgetPasswordView final : public QWidget {
    Q_OBJECT
public:
    ForgetPasswordView(const LoginScope &scope, ui::TextEditingController *phone, ui::TextEditingController *code,
                       PageAction back, QWidget *parent = nullptr);
    void forgetPassword();

private:
    AuthBloc &m_auth;
    ui::TextEditingController *m_phone;
    ui::TextEditingController *m_code;
};

class SettingPasswordView final : public QWidget {
    Q_OBJECT
public:
    SettingPasswordView(const LoginScope &scope, ui::TextEditingController *second, ui::TextEditingController *first,
                        ui::TextEditingController *code, PageAction back, PageAction onSuccess, QWidget *parent = nullptr);
    void updatePassword();

private:
    AuthBloc &m_auth;
    ui::TextEditingController *m_second;
    ui::TextEditingController *m_first;
    ui::TextEditingController *m_code;
    PageAction m_onSuccess;
};

class LostConnectionView final : public QWidget {
    Q_OBJECT
public:
    explicit LostConnectionView(PageAction back, QWidget *parent = nullptr);
};

class EjectView final : public QWidget {
    Q_OBJECT
public:
    EjectView(const LoginScope &scope, PageAction back, QWidget *parent = nullptr);

private:
    QWidget *m_avatar = nullptr;
};

/// The cooling-off page after a sign-in (or a password check) of an account whose deletion is
/// pending.
class LoginPendingView final : public QWidget {
    Q_OBJECT
public:
    LoginPendingView(const LoginScope &scope, PageAction back, PageAction confirm, QWidget *parent = nullptr);
};

class WxBindingView final : public QWidget {
    Q_OBJECT
public:
    WxBindingView(const LoginScope &scope, ui::TextEditingController *phone, ui::TextEditingController *code,
                  QWidget *parent = nullptr);

private:
    void submit();
    AuthBloc &m_auth;
    ui::TextEditingController *m_phone;
    ui::TextEditingController *m_code;
};

class LoggingInView final : public QWidget {
    Q_OBJECT
public:
    explicit LoggingInView(const LoginScope &scope, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    ui::FixedText *m_words = nullptr;
    ui::FixedText *m_author = nullptr;
};

} // namespace zeph
