#pragma once

#include "logic/bloc/login/auth_bloc.h"
#include "logic/bloc/login/login2_bloc.h"
#include "ui/routes/router_session_source.h"

#include <memory>

namespace zeph {

/// The router's view of the real sign-in holders: owns the login window's `AuthBloc` and the
/// session's `Login2Bloc`, reads the session state for the router and forwards the root view's
/// start-up calls to them.
class BlocSessionSource final : public RouterSessionSource {
    Q_OBJECT

public:
    /// `context`: what the session holder starts and ends the session in.
    BlocSessionSource(SessionContext context, Login2Bloc::Services session, AuthBloc::Services auth,
                      QObject *parent = nullptr);
    ~BlocSessionSource() override;

    [[nodiscard]] AuthBloc &auth() const { return *m_auth; }
    [[nodiscard]] Login2Bloc &login() const { return *m_login; }

    [[nodiscard]] bool loginSuccess() const override;
    [[nodiscard]] bool ejected() const override;
    [[nodiscard]] bool pending() const override;
    [[nodiscard]] bool autoLogin() const override;
    [[nodiscard]] QString username() const override;
    [[nodiscard]] QString phone() const override;
    [[nodiscard]] QString uid() const override;
    [[nodiscard]] QString signature() const override;
    [[nodiscard]] QCoro::Task<QString> loginBefore() override;

    void loginSpeechSet() override;
    void authLoginInit(bool autoLogin) override;
    void authAutoLogin(const QString &phone, const QString &uid, const QString &signature) override;
    void close() override;

private:
    std::unique_ptr<AuthBloc> m_auth;
    std::unique_ptr<Login2Bloc> m_login;
    bool m_closed = false;
};

} // namespace zeph
