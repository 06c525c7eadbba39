#pragma once

#include "logic/bloc/login/auth_state.h"
#include "ui/pages/login/login_scope.h"

#include <QWidget>

#include <array>
#include <memory>

class QStackedWidget;

namespace ui {
class TextEditingController;
}

namespace zeph {

/// The eleven pages of the login window. Follows the sign-in state for the sign-in pages and
/// the session state for the logging-in page, and hands a finished sign-in to the session.
class LoginViews final : public QWidget {
    Q_OBJECT
public:
    enum Page {
        smsLogin = 0,
        passwordLogin = 1,
        forgetPassword = 2,
        settingPassword = 3,
        lostConnection = 4,
        eject = 5,
        pendingAfterLogin = 6,
        wxBinding = 7,
        loggingIn = 8,
        passwordModified = 9,
        pendingAfterPasswordCheck = 10,
    };

    explicit LoginViews(const LoginScope &scope, QWidget *parent = nullptr);
    ~LoginViews() override;

    [[nodiscard]] int currentPage() const;
    [[nodiscard]] QWidget *page(int index) const;
    /// Shows the page without animation, clears the error marks and every input but the phone.
    void jumpToPage(int index);

    [[nodiscard]] ui::TextEditingController *phoneController() const { return m_phone.get(); }
    [[nodiscard]] ui::TextEditingController *smsCodeController() const { return m_smsCode.get(); }
    [[nodiscard]] ui::TextEditingController *passwordController() const { return m_password.get(); }

private:
    void handOver();
    void onAuthState(const AuthState &previous, const AuthState &next);
    void onSessionPending(bool pending);

    LoginScope m_scope;
    std::unique_ptr<ui::TextEditingController> m_phone;
    std::unique_ptr<ui::TextEditingController> m_smsCode;
    std::unique_ptr<ui::TextEditingController> m_password;
    std::unique_ptr<ui::TextEditingController> m_firstPassword;
    std::unique_ptr<ui::TextEditingController> m_secondPassword;
    QStackedWidget *m_pages = nullptr;
    AuthState m_lastAuth;
    int m_pageBeforeLoggingIn = smsLogin;
};

} // namespace zeph
