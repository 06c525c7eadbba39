#include "ui/pages/login/login_views.h"

#include "bloc/observe.h"
#include "logic/bloc/login/auth_bloc.h"
#include "logic/bloc/login/login2_bloc.h"
#include "ui/pages/login/eject_view.h"
#include "ui/pages/login/forget_password_view.h"
#include "ui/pages/login/logging_in_view.h"
#include "ui/pages/login/login_pending_view.h"
#include "ui/pages/login/lost_connection_view.h"
#include "ui/pages/login/password_login_view.h"
#include "ui/pages/login/setting_password_view.h"
#include "ui/pages/login/sms_login_view.h"
#include "ui/pages/login/wx_binding_view.h"
#include "ui/pages/login/login_password_modification_report.h"
#include "uikit/inputs/text_editing_controller.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace zeph {

LoginViews::LoginViews(const LoginScope &scope, QWidget *parent)
    : QWidget(parent)
    , m_scope(scope)
{
    setFixedSize(630, 380);
    if (scope.auth.state().loginDataAllSet() && !scope.session.state().loginSuccess) {
        handOver();
    }
    m_phone = std::make_unique<ui::TextEditingController>(scope.session.state().phone);
    m_smsCode = std::make_unique<ui::TextEditingController>();
    m_password = std::make_unique<ui::TextEditingController>();
    m_firstPassword = std::make_unique<ui::TextEditingController>();
    m_secondPassword = std::make_unique<ui::TextEditingController>();

    AuthBloc &auth = scope.auth;
    m_pages = new QStackedWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    const auto go = [this](int index) { return [this, index] { jumpToPage(index); }; };
    m_pages->addWidget(new SmsLoginView(scope, m_phone.get(), m_smsCode.get(), go(passwordLogin)));
    m_pages->addWidget(new PasswordLoginView(scope, m_phone.get(), m_password.get(), go(smsLogin), go(forgetPassword)));
    m_pages->addWidget(new ForgetPasswordView(scope, m_phone.get(), m_smsCode.get(), go(passwordLogin)));
    m_pages->addWidget(new SettingPasswordView(
        scope, m_secondPassword.get(), m_firstPassword.get(), m_smsCode.get(),
        [this, &auth] {
            jumpToPage(passwordLogin);
            auth.add(AuthPasswordSettingBack{});
        },
        go(passwordModified)));
    m_pages->addWidget(new LostConnectionView([this, &auth] {
        auth.add(AuthNetworkReset{});
        jumpToPage(smsLogin);
    }));
    m_pages->addWidget(new EjectView(scope, go(smsLogin)));
    m_pages->addWidget(new LoginPendingView(
        scope,
        [this, &auth] {
            auth.add(AuthReset{});
            m_password->clear();
            m_smsCode->clear();
            jumpToPage(passwordLogin);
        },
        [&auth] { auth.add(AuthUnfrozen{}); }));
    m_pages->addWidget(new WxBindingView(scope, m_phone.get(), m_smsCode.get()));
    m_pages->addWidget(new LoggingInView(scope));
    m_pages->addWidget(new LoginPasswordModificationReport([&auth](bool) { auth.add(AuthPasswordToMainWindow{}); }, true));
    m_pages->addWidget(new LoginPendingView(
        scope,
        [this, &auth] {
            auth.add(AuthReset{});
            m_phone->clear();
            m_smsCode->clear();
            jumpToPage(forgetPassword);
        },
        [&auth] { auth.add(AuthResetPasswordUnfrozen{}); }));
    m_pages->setCurrentIndex(scope.session.state().ejected ? eject : smsLogin);

    m_lastAuth = auth.state();
    connect(&auth, &bloc::BlocBase::stateChanged, this, [this, &auth] {
        const AuthState previous = m_lastAuth;
        m_lastAuth = auth.state();
        onAuthState(previous, m_lastAuth);
    });
    bloc::observeSelect(scope.session, this, [](const Login2State &s) { return s.pending; }, [this](bool pending) { onSessionPending(pending); });
}

LoginViews::~LoginViews() = default;

int LoginViews::currentPage() const { return m_pages->currentIndex(); }

QWidget *LoginViews::page(int index) const { return m_pages->widget(index); }

void LoginViews::jumpToPage(int index)
{
    m_pages->setCurrentIndex(index);
    m_scope.auth.add(AuthCleanError{});
    m_smsCode->clear();
    m_password->clear();
    m_firstPassword->clear();
    m_secondPassword->clear();
}

void LoginViews::handOver()
{
    const AuthState &auth = m_scope.auth.state();
    m_scope.session.add(LoginSuccess{auth.enabledAutoLogin, auth.phone, auth.uid, auth.signature, auth.wxAvatar, auth.wxNickName,
                                     auth.forBindingView});
    m_scope.auth.add(AuthReset{});
}

void LoginViews::onAuthState(const AuthState &previous, const AuthState &next)
{
    const bool relevant = previous.pending != next.pending || previous.networkLost != next.networkLost
        || previous.loginDataAllSet() != next.loginDataAllSet() || previous.isFrozen != next.isFrozen
        || previous.settingPassword != next.settingPassword || previous.isThirdPartyBindingPhone != next.isThirdPartyBindingPhone;
    if (!relevant || next.pending) {
        return;
    }
    if (next.networkLost) {
        jumpToPage(lostConnection);
        return;
    }
    if (next.loginDataAllSet()) {
        if (!m_scope.session.state().loginSuccess) {
            handOver();
        }
        return;
    }
    if (next.isFrozen) {
        const int page = currentPage();
        if (page == smsLogin || page == passwordLogin) {
            jumpToPage(pendingAfterLogin);
        } else if (page == forgetPassword) {
            jumpToPage(pendingAfterPasswordCheck);
        }
        return;
    }
    if (next.settingPassword && currentPage() != settingPassword) {
        m_firstPassword->clear();
        m_secondPassword->clear();
        jumpToPage(settingPassword);
    }
    if (next.isThirdPartyBindingPhone && currentPage() != wxBinding) {
        m_phone->clear();
        m_smsCode->clear();
        jumpToPage(wxBinding);
    }
}

void LoginViews::onSessionPending(bool pending)
{
    if (pending) {
        if (currentPage() != loggingIn) {
            m_pageBeforeLoggingIn = currentPage();
        }
        jumpToPage(loggingIn);
        return;
    }
    // A start that failed leaves the logging-in page for the page the user came from.
    if (currentPage() == loggingIn && !m_scope.session.state().loginSuccess) {
        jumpToPage(m_pageBeforeLoggingIn);
    }
}

} // namespace zeph
