#include "ui/pages/login/wx_binding_view.h"

#include "logic/bloc/login/auth_bloc.h"
#include "uikit/inputs/password_input.h"
#include "ui/pages/login/login_sms_code_header.h"
#include "ui/pages/login/login_view_parts.h"
#include "ui/pages/login/wechat_login_phone_input_header.h"
#include "ui/pages/login/login_password_input.h"
#include "ui/pages/login/login_phone_input.h"
#include "ui/pages/login/login_sms_code_input.h"
#include "ui/pages/login/login_view_button.h"
#include "uikit/inputs/text_editing_controller.h"

namespace zeph {

namespace {

using zeph::login_view_parts::Column;
using zeph::login_view_parts::mainButton;
using zeph::login_view_parts::inLayout;

} // namespace

// ---- page 7 ----

WxBindingView::WxBindingView(const LoginScope &scope, ui::TextEditingController *phone, ui::TextEditingController *code, QWidget *parent)
    : QWidget(parent)
    , m_auth(scope.auth)
    , m_phone(phone)
    , m_code(code)
{
    auto *button = new QWidget;
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(mainButton(QStringLiteral("绑定并登录"), 118, [this] { submit(); }));
    Column column;
    column.add(new WechatLoginPhoneInputHeader(m_auth), 6)
        .add(new LoginPhoneInput(m_auth, phone, {}), 12)
        .add(new LoginSmsCodeHeader(m_auth), 6)
        .add(new LoginSmsCodeInput(m_auth, phone, code, [this](const QString &) { submit(); }), 20)
        .add(button, 0);
    column.layout->addStretch(1);
    inLayout(this, column.widget, new LoginViewButton(m_auth, scope.siteUrl));
}

void WxBindingView::submit()
{
    m_auth.add(AuthBindingPhone{m_phone->text(), m_code->text(), m_auth.state().unionId, m_auth.state().wxNickName});
}

} // namespace zeph
