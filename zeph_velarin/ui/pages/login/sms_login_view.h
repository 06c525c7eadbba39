#pragma once

#include "ui/pages/login/login_scope.h"

#include <QWidget>

#include <functional>

namespace ui {
class TextEditingController;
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

} // namespace zeph
