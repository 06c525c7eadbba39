#pragma once

#include "ui/pages/login/login_scope.h"
#include "ui/pages/login/sms_login_view.h"

#include <QWidget>

namespace ui {
class TextEditingController;
} // namespace ui

namespace zeph {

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

} // namespace zeph
