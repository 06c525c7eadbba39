#include "ui/pages/login/setting_password_view.h"

#include "bloc/observe.h"
#include "logic/bloc/login/auth_bloc.h"
#include "uikit/inputs/password_input.h"
#include "ui/pages/login/login_first_password_input_header.h"
#include "ui/pages/login/login_password_input_header.h"
#include "ui/pages/login/login_phone_input_header.h"
#include "ui/pages/login/login_second_password_input_header.h"
#include "ui/pages/login/login_sms_code_header.h"
#include "ui/pages/login/login_view_parts.h"
#include "ui/pages/login/wechat_login_phone_input_header.h"
#include "ui/pages/login/login_view_button.h"
#include "uikit/inputs/text_editing_controller.h"

namespace zeph {

namespace {

using zeph::login_view_parts::Column;
using zeph::login_view_parts::mainButton;
using zeph::login_view_parts::inLayout;

} // namespace

// ---- page 3 ----

SettingPasswordView::SettingPasswordView(const LoginScope &scope, ui::TextEditingController *second, ui::TextEditingController *first,
                                         ui::TextEditingController *code, PageAction back, PageAction onSuccess, QWidget *parent)
    : QWidget(parent)
    , m_auth(scope.auth)
    , m_second(second)
    , m_first(first)
    , m_code(code)
    , m_onSuccess(std::move(onSuccess))
{
    const auto blur = [this] { m_auth.add(AuthPasswordsLostFocus{m_first->text(), m_second->text()}); };
    const auto field = [&](const QString &hint, ui::TextEditingController *controller) {
        ui::PasswordInputProps props;
        props.hintText = hint;
        props.controller = controller;
        props.capsLock = scope.capsLock;
        props.onBlur = blur;
        props.onSubmitted = [this](const QString &) { updatePassword(); };
        return new ui::PasswordInput(std::move(props));
    };
    auto *firstField = field(QStringLiteral("8-30 位英文、数字与符号组合"), first);
    auto *secondField = field(QStringLiteral("再次输入密码"), second);
    bloc::observeSelect(m_auth, this, [](const AuthState &s) { return std::make_pair(s.isFirstPasswordError, s.isSecondPasswordError); },
                        [firstField, secondField](const std::pair<bool, bool> &errors) {
                            firstField->setError(errors.first);
                            secondField->setError(errors.second);
                        });
    auto *button = new QWidget;
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(mainButton(QStringLiteral("进入主界面"), 124, [this] { updatePassword(); }));
    Column column;
    column.add(new LoginFirstPasswordInputHeader(m_auth), 6)
        .add(firstField, 12)
        .add(new LoginSecondPasswordInputHeader(m_auth), 6)
        .add(secondField, 20)
        .add(button, 0);
    column.layout->addStretch(1);
    inLayout(this, column.widget, new LoginViewButton(m_auth, scope.siteUrl, std::move(back), QStringLiteral("返回密码登录")));
}

void SettingPasswordView::updatePassword()
{
    m_auth.add(AuthUpdatePassword{m_first->text(), m_second->text(), m_code->text(), m_onSuccess});
}

} // namespace zeph
