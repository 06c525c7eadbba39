#pragma once

#include "bloc/bloc.h"
#include "logic/bloc/login/auth_event.h"
#include "logic/bloc/login/auth_state.h"

#include "uikit/inputs/web_view_host.h"

#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class QTimer;

namespace zeph {

/// Behind the login window: turns what the user types and clicks into sign-in requests and
/// keeps the outcome, the pending and error flags the inputs show and the flags the window
/// picks its page from. Not persisted.
class AuthBloc final : public bloc::Bloc<AuthEvent, AuthState> {
public:
    struct Services {
        /// The web-view runner service, closed when a sign-in succeeds and hidden with the
        /// mask; may be null while none exists.
        std::function<ui::WebViewHost *()> webView;
        /// Creates the web-view runner service (3 s after a start without automatic sign-in).
        std::function<void()> createWebView;
        using RunnerId = ui::WebViewHost::RunnerId;
        using Opening = QCoro::Task<std::optional<RunnerId>>;
        /// Opens the captcha window over the login window; none when nothing opened.
        std::function<Opening()> openCaptcha;
        /// Opens the WeChat page at an address; `beforeOpenUrl` runs right after the window is
        /// requested.
        std::function<Opening(QString url, std::function<void()> beforeOpenUrl)> openWxWindow;

        /// Everything from the application's web-view service.
        [[nodiscard]] static Services ofApplication();
    };

    explicit AuthBloc(Services services = {}, QObject *parent = nullptr);
    ~AuthBloc() override;

    /// Direct sign-ins wait this long for the service (before scaling); automatic ones too.
    static constexpr std::chrono::milliseconds kLoginLimit{5000};

    /// The countdown's step (before scaling) and its start.
    static constexpr std::chrono::milliseconds kCountdownStep{1000};
    static constexpr int kCountdownStart = 60;
    /// The binding request stays in flight this long after its answer.
    static constexpr std::chrono::milliseconds kBindingCoolDown{500};

    /// Handles an address a captcha or WeChat window of this holder is about to load; addresses
    /// of any other runner are ignored.
    QCoro::Task<> requestCallBack(ui::WebViewHost::RunnerId runner, QUrl url);
    /// The account's name and avatar, or nothing.
    static QCoro::Task<std::optional<std::pair<QString, QString>>> fetchUserData(QString uid, QString signature);
    /// Whether a countdown timer runs (tests).
    [[nodiscard]] bool countdownRunning() const;
    /// Whether an address is the page `base` or below it: same scheme, host, port and path.
    [[nodiscard]] static bool sameAddress(const QUrl &url, const QUrl &base);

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
    void onShowMask(AuthShowMask event, Emitter out);
    void onTurnToMain(AuthTurnToMain event, Emitter out);
    QCoro::Task<> onCaptcha(AuthCaptcha event, Emitter out);
    QCoro::Task<> onRequireSmsCode(AuthRequireSmsCode event, Emitter out);
    void onCountDown(AuthSmsCodeCountDown event, Emitter out);
    QCoro::Task<> onWxLogin(AuthWxLogin event, Emitter out);
    QCoro::Task<> onBindingPhone(AuthBindingPhone event, Emitter out);
    QCoro::Task<> onRequiredForgetPassword(AuthRequiredForgetPassword event, Emitter out);
    void onPasswordsLostFocus(AuthPasswordsLostFocus event, Emitter out);
    QCoro::Task<> onUpdatePassword(AuthUpdatePassword event, Emitter out);
    QCoro::Task<> onAccountDisabledAsync(AuthAccountDisabled event, Emitter out);
    QCoro::Task<> onUnfrozen(bool afterPasswordCheck, Emitter out);
    void handleCaptchaResult(const QUrl &url);
    QCoro::Task<> handleWxResult(QUrl url);
    /// Registers `requestCallBack` for the runner just opened (replacing the last registration).
    void listenTo(std::optional<ui::WebViewHost::RunnerId> runner);
    void stopCountdown();
    [[nodiscard]] ui::WebViewHost *webView() const;

    Services m_services;
    QTimer *m_countdown = nullptr;
    bool m_binding = false;
    std::optional<ui::WebViewHost::RunnerId> m_flowRunner;
    QPointer<ui::WebViewHost> m_callbackOwner;
    int m_callbackId = 0;
};

} // namespace zeph
