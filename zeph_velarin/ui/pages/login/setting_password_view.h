#pragma once

#include "ui/pages/login/login_scope.h"
#include "ui/pages/login/sms_login_view.h"

#include <QWidget>

namespace ui {
class TextEditingController;
} // namespace ui

namespace zeph {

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

} // namespace zeph
