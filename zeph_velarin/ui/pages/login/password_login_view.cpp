#include "ui/pages/login/password_login_view.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/login/auth_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "ui/pages/login/login_view_parts.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/inputs/password_input.h"
#include "ui/pages/login/login_password_input_header.h"
#include "ui/pages/login/login_phone_input_header.h"
#include "ui/pages/login/login_password_input.h"
#include "ui/pages/login/login_phone_input.h"
#include "ui/pages/login/login_sms_code_input.h"
#include "ui/pages/login/login_view_button.h"
#include "ui/pages/login/auto_login_toggle_wrapper.h"
#include "ui/pages/login/input_button_row.h"
#include "uikit/inputs/text_editing_controller.h"

namespace zeph {

namespace {

using zeph::login_view_parts::Column;
using zeph::login_view_parts::mainButton;
using zeph::login_view_parts::otherAccounts;
using zeph::login_view_parts::inLayout;

} // namespace

// ---- page 1 ----

PasswordLoginView::PasswordLoginView(const LoginScope &scope, ui::TextEditingController *phone, ui::TextEditingController *password,
                                     PageAction toSms, PageAction toForget, QWidget *parent)
    : QWidget(parent)
    , m_auth(scope.auth)
    , m_phone(phone)
    , m_password(password)
{
    const auto submit = [this](const QString &) { loginWithPassword(); };
    auto *forget = new ui::BoxedText({.text = QStringLiteral("忘记密码?"), .style = app_theme::AppTextStyle::of(12, 400, app_theme::AppColors::accent),
                                      .action = std::move(toForget)});
    forget->setObjectName(QStringLiteral("忘记密码?"));
    Column column;
    column.add(new LoginPhoneInputHeader(m_auth), 6)
        .add(new LoginPhoneInput(m_auth, phone, submit), 12)
        .add(new LoginPasswordInputHeader(m_auth), 6)
        .add(new LoginPasswordInput(m_auth, submit, password, scope.capsLock), 10)
        .add(new InputButtonRow({new AutoLoginToggleWrapper(m_auth), forget}), 0)
        .add(new InputButtonRow({otherAccounts(m_auth), mainButton(QStringLiteral("登录"), 110, [this] { loginWithPassword(); })}), 0);
    column.layout->addStretch(1);
    inLayout(this, column.widget, new LoginViewButton(m_auth, scope.siteUrl, std::move(toSms), QStringLiteral("使用验证码登录")));
}

void PasswordLoginView::loginWithPassword() { m_auth.add(AuthLoginWithPassword{m_phone->text(), m_password->text()}); }

} // namespace zeph
