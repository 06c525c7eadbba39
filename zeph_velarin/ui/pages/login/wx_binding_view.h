#pragma once

#include "ui/pages/login/login_scope.h"

#include <QWidget>

namespace ui {
class TextEditingController;
} // namespace ui

namespace zeph {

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

} // namespace zeph
