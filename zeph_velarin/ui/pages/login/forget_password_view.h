#pragma once

#include "ui/pages/login/login_scope.h"
#include "ui/pages/login/sms_login_view.h"

#include <QWidget>

namespace ui {
class TextEditingController;
} // namespace ui

namespace zeph {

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

} // namespace zeph
