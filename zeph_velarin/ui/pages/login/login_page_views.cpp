#include "ui/pages/login/login_page_views.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "constants/text_tools.h"
#include "logic/bloc/login/auth_bloc.h"
#include "logic/bloc/login/login2_bloc.h"
#include "ui/text_and_icons/asset_paths.h"
#include "ui/boxed_rows/boxed_text.h"
#include "ui/buttons/button.h"
#include "ui/text_and_icons/fixed_text.h"
#include "ui/inputs/password_input.h"
#include "ui/pages/login/login_first_password_input_header.h"
#include "ui/pages/login/login_password_input_header.h"
#include "ui/pages/login/login_phone_input_header.h"
#include "ui/pages/login/login_second_password_input_header.h"
#include "ui/pages/login/login_sms_code_header.h"
#include "ui/pages/login/wechat_login_phone_input_header.h"
#include "ui/pages/login/login_password_input.h"
#include "ui/pages/login/login_phone_input.h"
#include "ui/pages/login/login_sms_code_input.h"
#include "ui/pages/login/login_layout.h"
#include "ui/pages/login/auto_login_toggle_wrapper.h"
#include "ui/pages/login/input_button_row.h"
#include "ui/pages/login/third_party_login_row.h"
#include "ui/pages/login/user_item_row.h"
#include "ui/inputs/text_editing_controller.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

namespace {

QVBoxLayout *fill(QWidget *widget)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

/// A column of rows for the content area of `LoginLayout`.
struct Column {
    QWidget *widget;
    QVBoxLayout *layout;
    Column()
        : widget(new QWidget)
        , layout(new QVBoxLayout(widget))
    {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    Column &add(QWidget *child, int spaceAfter)
    {
        layout->addWidget(child);
        layout->addSpacing(spaceAfter);
        return *this;
    }
};

ui::Button *mainButton(const QString &text, qreal width, std::function<void()> action)
{
    auto *button = new ui::Button({.text = text, .height = 36, .width = width, .action = std::move(action)});
    button->setObjectName(text);
    return button;
}

QWidget *otherAccounts(AuthBloc &auth)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new ui::FixedText({.text = QStringLiteral("使用其他账号登录:"),
                                      .style = app_theme::AppTextStyle::of(12, 400, app_theme::AppColors::textSecondary), .height = 36},
                                     box));
    row->addWidget(new ThirdPartyLoginRow(auth, box));
    return box;
}

QWidget *inLayout(QWidget *page, QWidget *content, QWidget *footer)
{
    fill(page)->addWidget(new LoginLayout(content, footer, 50, page));
    return page;
}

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

// ---- page 4 ----

LostConnectionView::LostConnectionView(PageAction back, QWidget *parent)
    : QWidget(parent)
{
    auto *column = fill(this);
    column->addStretch(1);
    auto *picture = new QLabel(this);
    picture->setPixmap(QPixmap(ui::AssetPaths::resolve(QStringLiteral("assets/rasters/network_lost.webp"))).scaled(160, 160));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addWidget(new ui::FixedText({.text = QStringLiteral("网络连接已中断"), .style = app_theme::AppTextStyle::of(20, 700, app_theme::AppColors::textBright),
                                         .centred = true},
                                        this),
                      0, Qt::AlignHCenter);
    column->addSpacing(6);
    column->addWidget(new ui::FixedText({.text = QStringLiteral("请检查你的网络后重试"),
                                         .style = app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textSecondary), .centred = true},
                                        this),
                      0, Qt::AlignHCenter);
    column->addStretch(1);
    column->addWidget(new LoginPageBackArea(std::move(back), this));
}

// ---- page 5 ----

EjectView::EjectView(const LoginScope &scope, PageAction back, QWidget *parent)
    : QWidget(parent)
{
    auto *column = fill(this);
    column->addStretch(1);
    auto *avatarBox = new QWidget(this);
    auto *avatarLayout = fill(avatarBox);
    column->addWidget(avatarBox, 0, Qt::AlignHCenter);
    auto *message = new ui::FixedText({.text = {}, .style = app_theme::AppTextStyle::of(16, 400, app_theme::AppColors::textBright, 1.5), .width = 558,
                                       .centred = true, .maxLines = 4},
                                      this);
    column->addSpacing(12);
    column->addWidget(message, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    column->addWidget(mainButton(QStringLiteral("重新登录"), 112, [&session = scope.session, back = std::move(back)] {
                          session.add(LoginEjectClear{});
                          back();
                      }),
                      0, Qt::AlignHCenter);
    column->addStretch(1);
    bloc::observeSelect(scope.session, this, [](const Login2State &s) { return std::make_pair(s.avatar, s.ejectedMessage); },
                        [this, avatarBox, avatarLayout, message](const std::pair<QString, QString> &shown) {
                            delete m_avatar;
                            m_avatar = new UserItemRow(shown.first, avatarBox);
                            avatarLayout->addWidget(m_avatar);
                            ui::FixedTextProps props = message->props();
                            props.text = shown.second;
                            message->setProps(props);
                        });
}

// ---- pages 6 and 10 ----

LoginPendingView::LoginPendingView(const LoginScope &scope, PageAction back, PageAction confirm, QWidget *parent)
    : QWidget(parent)
{
    auto *column = fill(this);
    column->addStretch(1);
    auto *avatarBox = new QWidget(this);
    auto *avatarLayout = fill(avatarBox);
    column->addWidget(avatarBox, 0, Qt::AlignHCenter);
    const auto line = [this](const QString &text) {
        return new ui::FixedText({.text = text, .style = app_theme::AppTextStyle::of(16, 400, app_theme::AppColors::textBright), .centred = true}, this);
    };
    auto *first = line({});
    column->addSpacing(10);
    column->addWidget(first, 0, Qt::AlignHCenter);
    column->addWidget(line(QStringLiteral("目前处于 7 天的冷静期，登录即视作撤回申请")), 0, Qt::AlignHCenter);
    column->addSpacing(20);
    column->addWidget(mainButton(QStringLiteral("确认登录"), 112, std::move(confirm)), 0, Qt::AlignHCenter);
    column->addStretch(1);
    column->addWidget(new LoginPageBackArea(std::move(back), this));
    auto current = std::make_shared<QPointer<QWidget>>();
    bloc::observeSelect(scope.auth, this, [](const AuthState &s) { return std::make_pair(s.avatar, s.frozenStartTime); },
                        [avatarBox, avatarLayout, first, current](const std::pair<QString, qint64> &shown) {
                            delete current->data();
                            *current = new UserItemRow(shown.first, avatarBox);
                            avatarLayout->addWidget(*current);
                            ui::FixedTextProps props = first->props();
                            props.text = QStringLiteral("此账号于 ") + IntTool::toDateStringAsTimestamps(shown.second) + QStringLiteral("申请注销,");
                            first->setProps(props);
                        });
}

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

// ---- page 8 ----

LoggingInView::LoggingInView(const LoginScope &scope, QWidget *parent)
    : QWidget(parent)
    , m_picture(ui::AssetPaths::resolve(QStringLiteral("assets/rasters/logging_in.webp")))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(212 + 24);
    m_words = new ui::FixedText({.text = {}, .style = app_theme::AppTextStyle::of(20, 700, app_theme::AppColors::textBright), .centred = true}, this);
    m_author = new ui::FixedText({.text = {}, .style = app_theme::AppTextStyle::of(14, 700, app_theme::AppColors::textStandard),
                                  .alignment = Qt::AlignRight | Qt::AlignVCenter},
                                 this);
    column->addWidget(m_words, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    auto *authorRow = new QHBoxLayout;
    authorRow->setContentsMargins(0, 0, 65, 0);
    authorRow->addStretch(1);
    authorRow->addWidget(m_author);
    column->addLayout(authorRow);
    column->addStretch(1);
    bloc::observeSelect(scope.session, this, [](const Login2State &s) { return s.speech; },
                        [this](const std::pair<QString, QString> &speech) {
                            ui::FixedTextProps words = m_words->props();
                            words.text = speech.first;
                            m_words->setProps(words);
                            ui::FixedTextProps author = m_author->props();
                            author.text = speech.second.isEmpty() ? QString() : QStringLiteral("—— ") + speech.second;
                            m_author->setProps(author);
                        });
}

void LoggingInView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area((width() - 376) / 2, 0, 376, 212);
    painter.drawPixmap(area, m_picture);
}

} // namespace zeph
