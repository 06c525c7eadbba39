#pragma once

#include "bloc/bloc.h"
#include "logic/bloc/login/auth_event.h"
#include "logic/bloc/login/auth_state.h"

#include <QPointer>

#include <functional>

namespace ui {
class WebViewServiceV2;
}

namespace zeph {

/// Behind the login window: turns what the user types and clicks into sign-in requests and
/// keeps the outcome, the pending and error flags the inputs show and the flags the window
/// picks its page from. Not persisted.
class AuthBloc final : public bloc::Bloc<AuthEvent, AuthState> {
public:
    struct Services {
        /// The web-view runner service, closed when a sign-in succeeds and hidden with the
        /// mask; may be null while none exists.
        std::function<ui::WebViewServiceV2 *()> webView;
        /// Creates the web-view runner service (3 s after a start without automatic sign-in).
        std::function<void()> createWebView;
    };

    explicit AuthBloc(Services services = {}, QObject *parent = nullptr);

    /// Direct sign-ins wait this long for the service (before scaling); automatic ones too.
    static constexpr std::chrono::milliseconds kLoginLimit{5000};

    /// Test-only (previews and gallery): publishes a state as it is.
    void setStateForTest(AuthState state) { emitState(std::move(state)); }

protected:
    void onChange(const AuthState &current, const AuthState &next) override;

private:
    QCoro::Task<> onAutoLogin(AuthAutoLogin event, Emitter out);
    void onLoginWithSmsCode(AuthLoginWithSmsCode event, Emitter out);
    void onLoginWithPassword(AuthLoginWithPassword event, Emitter out);
    void checkAndRequest(const QString &phone, const QString &code, LoginType type, Emitter &out);
    QCoro::Task<> onRequestLogin(AuthRequestLogin event, Emitter out);
    void onPhoneLostFocus(AuthPhoneLostFocus event, Emitter out);
    void onAccountDisabled(AuthAccountDisabled event, Emitter out);
    void onShowMask(AuthShowMask event, Emitter out);
    void onTurnToMain(AuthTurnToMain event, Emitter out);
    /// Handled by the captcha, SMS-code, WeChat, password-reset and cooling-off flows, which
    /// are not part of this holder yet: logged only.
    template <class E>
    void logOnly(E event, Emitter out);

    Services m_services;
};

} // namespace zeph
