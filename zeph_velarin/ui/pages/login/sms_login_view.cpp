#include "ui/pages/login/sms_login_view.h"

#include "logic/bloc/login/auth_bloc.h"
#include "uikit/inputs/password_input.h"
#include "ui/pages/login/login_phone_input_header.h"
#include "ui/pages/login/login_sms_code_header.h"
#include "ui/pages/login/login_password_input.h"
#include "ui/pages/login/login_phone_input.h"
#include "ui/pages/login/login_sms_code_input.h"
#include "ui/pages/login/login_view_button.h"
#include "ui/pages/login/auto_login_toggle_wrapper.h"
#include "ui/pages/login/input_button_row.h"
#include "uikit/inputs/text_editing_controller.h"
#include "ui/pages/login/login_view_parts.h"

namespace zeph {

namespace {

using zeph::login_view_parts::Column;
using zeph::login_view_parts::mainButton;
using zeph::login_view_parts::otherAccounts;
using zeph::login_view_parts::inLayout;

} // namespace

// ---- page 0 ----

SmsLoginView::SmsLoginView(const LoginScope &scope, ui::TextEditingController *phone, ui::TextEditingController *code,
                           PageAction toPassword, QWidget *parent)
    : QWidget(parent)
    , m_auth(scope.auth)
    , m_phone(phone)
    , m_code(code)
{
    const auto submit = [this](const QString &) { loginWithSms(); };
    Column column;
    column.add(new LoginPhoneInputHeader(m_auth), 6)
        .add(new LoginPhoneInput(m_auth, phone, submit), 12)
        .add(new LoginSmsCodeHeader(m_auth), 6)
        .add(new LoginSmsCodeInput(m_auth, phone, code, submit), 10)
        .add(new AutoLoginToggleWrapper(m_auth), 10)
        .add(new InputButtonRow({otherAccounts(m_auth), mainButton(QStringLiteral("注册 / 登录"), 110, [this] { loginWithSms(); })}), 0);
    column.layout->addStretch(1);
    inLayout(this, column.widget, new LoginViewButton(m_auth, scope.siteUrl, std::move(toPassword), QStringLiteral("使用密码登录")));
}

void SmsLoginView::loginWithSms() { m_auth.add(AuthLoginWithSmsCode{m_phone->text(), m_code->text()}); }

} // namespace zeph
