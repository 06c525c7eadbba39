#include "ui/pages/login/forget_password_view.h"

#include "logic/bloc/login/auth_bloc.h"
#include "uikit/inputs/password_input.h"
#include "ui/pages/login/login_phone_input_header.h"
#include "ui/pages/login/login_sms_code_header.h"
#include "ui/pages/login/login_password_input.h"
#include "ui/pages/login/login_phone_input.h"
#include "ui/pages/login/login_sms_code_input.h"
#include "ui/pages/login/login_view_button.h"
#include "uikit/inputs/text_editing_controller.h"
#include "ui/pages/login/login_view_parts.h"

namespace zeph {

namespace {

using zeph::login_view_parts::Column;
using zeph::login_view_parts::mainButton;
using zeph::login_view_parts::inLayout;

} // namespace

// ---- page 2 ----

ForgetPasswordView::ForgetPasswordView(const LoginScope &scope, ui::TextEditingController *phone, ui::TextEditingController *code,
                                       PageAction back, QWidget *parent)
    : QWidget(parent)
    , m_auth(scope.auth)
    , m_phone(phone)
    , m_code(code)
{
    const auto submit = [this](const QString &) { forgetPassword(); };
    auto *button = new QWidget;
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(mainButton(QStringLiteral("重置密码"), 110, [this] { forgetPassword(); }));
    Column column;
    column.add(new LoginPhoneInputHeader(m_auth), 6)
        .add(new LoginPhoneInput(m_auth, phone, submit), 12)
        .add(new LoginSmsCodeHeader(m_auth), 6)
        .add(new LoginSmsCodeInput(m_auth, phone, code, submit), 20)
        .add(button, 0);
    column.layout->addStretch(1);
    inLayout(this, column.widget, new LoginViewButton(m_auth, scope.siteUrl, std::move(back), QStringLiteral("返回密码登录")));
}

void ForgetPasswordView::forgetPassword() { m_auth.add(AuthRequiredForgetPassword{m_phone->text(), m_code->text()}); }

} // namespace zeph
