#include "logic/bloc/login/auth_bloc.h"

#include "app_api/login_service.h"
#include "bloc/value_text.h"
#include "constants/text_tools.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "logging/logger.h"
#include "logic/bloc/login/await_at_most.h"
#include "logic/bloc/login/login_text.h"
#include "timing/durations.h"
#include "uikit/inputs/web_view_host.h"

#include <QTimer>

#include <stdexcept>

namespace zeph {

namespace {

using namespace std::chrono_literals;

const logging::Logger kAuthLog(QStringLiteral("bloc.auth"));
constexpr auto kWebViewDelay = 3000ms;
const QString kServiceFault = QStringLiteral("服务异常，请稍后再试");

std::optional<qint64> jsonInteger(const json_qt::Json &json, const char *key)
{
    const auto it = json.find(key);
    if (it == json.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    return it->get<qint64>();
}

} // namespace

AuthBloc::AuthBloc(Services services, QObject *parent)
    : Bloc(AuthState{}, parent)
    , m_services(std::move(services))
{
    on<AuthLoginInit>([this](AuthLoginInit event, Emitter) {
        if (event.autoLogin || !m_services.createWebView) {
            return;
        }
        QTimer::singleShot(timing::scaled(kWebViewDelay), this, [this] {
            if (!isClosed() && m_services.createWebView) {
                m_services.createWebView();
            }
        });
    });
    on<AuthAutoLogin>(&AuthBloc::onAutoLogin);
    on<AuthLoginWithSmsCode>(&AuthBloc::onLoginWithSmsCode);
    on<AuthLoginWithPassword>(&AuthBloc::onLoginWithPassword);
    on<AuthRequestLogin>(&AuthBloc::onRequestLogin);
    on<AuthPhoneLostFocus>(&AuthBloc::onPhoneLostFocus);
    on<AuthSmsCodeLostFocus>([this](AuthSmsCodeLostFocus event, Emitter out) {
        if (event.code.isEmpty()) {
            AuthState next = state();
            next.isSmsCodeError = false;
            out(next);
        }
    });
    on<AuthPasswordLostFocus>([this](AuthPasswordLostFocus event, Emitter out) {
        if (event.password.isEmpty()) {
            AuthState next = state();
            next.isPasswordError = false;
            out(next);
        }
    });
    // The check runs again when the input is left or the form is sent; until then an old error
    // would stand beside a corrected text.
    on<AuthInputEdited>([this](AuthInputEdited event, Emitter out) {
        AuthState next = state();
        switch (event.input) {
        case AuthInput::phone: next.isPhoneError = false; break;
        case AuthInput::smsCode: next.isSmsCodeError = false; break;
        case AuthInput::password: next.isPasswordError = false; break;
        }
        out(next);
    });
    on<AuthCleanError>([this](AuthCleanError, Emitter out) {
        AuthState next = state();
        next.isSmsCodeError = false;
        next.isPasswordError = false;
        next.isFirstPasswordError = false;
        next.isSecondPasswordError = false;
        out(next);
    });
    on<AuthReset>([this](AuthReset, Emitter out) {
        AuthState next;
        next.phone = state().phone;
        next.enabledAutoLogin = state().enabledAutoLogin;
        out(next);
    });
    on<AuthNetworkLost>([this](AuthNetworkLost, Emitter out) {
        AuthState next = state();
        next.pending = false;
        next.networkLost = true;
        out(next);
    });
    on<AuthNetworkReset>([this](AuthNetworkReset, Emitter out) {
        AuthState next = state();
        next.networkLost = false;
        out(next);
    });
    on<AuthAgreementChanged>([this](AuthAgreementChanged event, Emitter out) {
        AuthState next = state();
        next.agreementChecked = event.checked;
        out(next);
    });
    on<AuthEnabledAutoLoginChanged>([this](AuthEnabledAutoLoginChanged event, Emitter out) {
        AuthState next = state();
        next.enabledAutoLogin = event.enabled;
        out(next);
    });
    on<AuthAccountDisabled>(&AuthBloc::onAccountDisabledAsync);
    on<AuthUnfrozen>([this](AuthUnfrozen, Emitter out) { return onUnfrozen(false, std::move(out)); });
    on<AuthResetPasswordUnfrozen>([this](AuthResetPasswordUnfrozen, Emitter out) { return onUnfrozen(true, std::move(out)); });
    on<AuthCaptcha>(&AuthBloc::onCaptcha);
    on<AuthRequireSmsCode>(&AuthBloc::onRequireSmsCode);
    on<AuthSmsCodeCountDown>(&AuthBloc::onCountDown);
    on<AuthShowMask>(&AuthBloc::onShowMask);
    on<AuthRequiredForgetPassword>(&AuthBloc::onRequiredForgetPassword);
    on<AuthPasswordsLostFocus>(&AuthBloc::onPasswordsLostFocus);
    on<AuthUpdatePassword>(&AuthBloc::onUpdatePassword);
    on<AuthPasswordSettingBack>([this](AuthPasswordSettingBack, Emitter out) {
        AuthState next = state();
        next.settingPassword = false;
        out(next);
    });
    on<AuthPasswordToMainWindow>([this](AuthPasswordToMainWindow, Emitter out) {
        AuthState next = state();
        next.success = true;
        out(next);
    });
    on<AuthWxLogin>(&AuthBloc::onWxLogin);
    on<AuthSaveWxInfo>([this](AuthSaveWxInfo event, Emitter out) {
        AuthState next = state();
        next.wxAvatar = event.wxAvatar;
        next.wxNickName = event.wxNickName;
        next.unionId = event.unionId;
        out(next);
    });
    on<AuthToPhoneBindingPage>([this](AuthToPhoneBindingPage, Emitter out) {
        AuthState next = state();
        next.isThirdPartyBindingPhone = true;
        out(next);
    });
    on<AuthBindingPhone>(&AuthBloc::onBindingPhone);
    on<AuthTurnToMain>(&AuthBloc::onTurnToMain);
}


void AuthBloc::onChange(const AuthState &current, const AuthState &next)
{
    Bloc::onChange(current, next);
    if (!current.success && next.success && m_services.webView) {
        if (ui::WebViewHost *webView = m_services.webView()) {
            webView->close();
        }
    }
}

// ---- direct sign-in ----

void AuthBloc::onLoginWithSmsCode(AuthLoginWithSmsCode event, Emitter out)
{
    checkAndRequest(event.phone, event.code, LoginType::smsCode, out);
}

void AuthBloc::onLoginWithPassword(AuthLoginWithPassword event, Emitter out)
{
    checkAndRequest(event.phone, event.password, LoginType::password, out);
}

void AuthBloc::checkAndRequest(const QString &phone, const QString &code, LoginType type, Emitter &out)
{
    const AuthState &current = state();
    if (current.success || current.pending || !current.agreementChecked) {
        return;
    }
    AuthState next = current;
    next.phone = phone;
    if (phone.isEmpty() || PhoneExtension::isChinaPhoneIllegal(phone)) {
        next.isPhoneError = true;
        next.phoneError = phone.isEmpty() ? QStringLiteral("请输入手机号") : QStringLiteral("请输入正确的手机号");
        out(next);
        return;
    }
    if (code.isEmpty()) {
        next.isPhoneError = false;
        if (type == LoginType::smsCode) {
            next.isSmsCodeError = true;
            next.smsCodeError = QStringLiteral("请输入验证码");
        } else {
            next.isPasswordError = true;
            next.passwordError = QStringLiteral("请输入密码");
        }
        out(next);
        return;
    }
    add(AuthRequestLogin{phone, code, type});
}

QCoro::Task<> AuthBloc::onRequestLogin(AuthRequestLogin event, Emitter out)
{
    QPointer<AuthBloc> self(this);
    {
        AuthState next = state();
        next.pending = true;
        out(next);
    }
    const app_api::LoginDTO dto = app_api::LoginExt::local(state().enabledAutoLogin, event.code, loginTypeWire(event.type), event.phone, true);
    std::optional<app_api::ApiResponse> answer;
    try {
        answer = co_await awaitAtMost(app_api::LoginService().login(dto, false), timing::scaled(kLoginLimit));
        if (!answer) {
            throw std::runtime_error("login did not answer within 5 s");
        }
    } catch (...) {
        if (self && !out.isDone()) {
            add(AuthNetworkLost{});
            ErrorService::error(std::current_exception(), QStringLiteral("login request"));
        }
        co_return;
    }
    if (!self || out.isDone()) {
        co_return;
    }
    if (answer->response.statusCode == 502) {
        add(AuthNetworkLost{});
        co_return;
    }
    if (!answer->data || !answer->data->is_object()) {
        ToastService::debugError(QStringLiteral("login 返回 data 为空"));
        AuthState next = state();
        next.pending = false;
        out(next);
        co_return;
    }
    const json_qt::Json &data = *answer->data;
    if (!answer->status) {
        QString message = answer->message;
        kAuthLog.warning(QStringLiteral("login failed: error message ") + message);
        const QString kind = login_text::stringField(data, "type");
        AuthState next = state();
        next.pending = false;
        if (kind == QLatin1String("ERROR_PHONE")) {
            next.isPhoneError = true;
            next.phoneError = message;
            out(next);
            co_return;
        }
        if (kind == QLatin1String("ERROR_RETRY_LIMIT")) {
            if (const auto endTime = jsonInteger(data, "endTime")) {
                message = IntTool::waitAfterEndTime(*endTime);
            } else {
                ToastService::debugError(QStringLiteral("login 返回 endTime 不为 int"));
            }
        }
        if (message.isEmpty()) {
            ErrorService::error(std::runtime_error(answer->toString().toStdString()), kServiceFault);
            message = kServiceFault;
        }
        if (event.type == LoginType::smsCode) {
            next.isSmsCodeError = true;
            next.smsCodeError = message;
        } else {
            next.isPasswordError = true;
            next.passwordError = message;
        }
        out(next);
        co_return;
    }
    const QString uid = login_text::stringField(data, "uid");
    const QString signature = login_text::stringField(data, "signature");
    if (login_text::stringField(data, "status") == QLatin1String("DISABLED")) {
        const auto start = jsonInteger(data, "disabledStartTime");
        if (!start) {
            ToastService::debugError(QStringLiteral("login 返回 disabledStartTime 不为 int"));
        }
        add(AuthAccountDisabled{start.value_or(0), uid, event.phone, signature});
        co_return;
    }
    AuthState next = state();
    next.pending = false;
    next.success = true;
    next.phone = event.phone;
    next.uid = uid;
    next.signature = signature;
    out(next);
}

// ---- automatic sign-in ----

QCoro::Task<> AuthBloc::onAutoLogin(AuthAutoLogin event, Emitter out)
{
    if (event.phone.isEmpty() || PhoneExtension::isChinaPhoneIllegal(event.phone) || event.signature.isEmpty()
        || event.uid.isEmpty()) {
        co_return;
    }
    QPointer<AuthBloc> self(this);
    {
        AuthState next = state();
        next.pending = true;
        out(next);
    }
    kAuthLog.warning(QStringLiteral("auth login"));
    const app_api::LoginDTO dto = app_api::LoginExt::autoLogin(event.signature, event.phone);
    std::optional<app_api::ApiResponse> answer;
    try {
        // The same limit as the direct sign-in: a silent service must not hold the window.
        answer = co_await awaitAtMost(app_api::LoginService().autoLogin(dto, event.uid, event.signature),
                                      timing::scaled(kLoginLimit));
    } catch (...) {
        if (self && !out.isDone()) {
            ErrorService::error(std::current_exception(), QStringLiteral("auto login"));
            AuthState next = state();
            next.phone = event.phone;
            next.pending = false;
            out(next);
        }
        co_return;
    }
    if (!self || out.isDone()) {
        co_return;
    }
    kAuthLog.warning(QStringLiteral("auth login end"));
    const json_qt::Json *data = answer && answer->data && answer->data->is_object() ? &*answer->data : nullptr;
    const auto isText = [data](const char *key) {
        const auto it = data->find(key);
        return it != data->end() && it->is_string();
    };
    if (data != nullptr && answer->status && isText("uid") && isText("signature")) {
        const QString uid = login_text::stringField(*data, "uid");
        const QString signature = login_text::stringField(*data, "signature");
        if (login_text::stringField(*data, "status") == QLatin1String("DISABLED")) {
            const auto start = jsonInteger(*data, "disabledStartTime");
            if (!start) {
                ToastService::debugError(QStringLiteral("login 返回 disabledStartTime 不为 int"));
            }
            add(AuthAccountDisabled{start.value_or(0), uid, event.phone, signature});
            co_return;
        }
        AuthState next = state();
        next.phone = event.phone;
        next.signature = signature;
        next.uid = uid;
        next.success = true;
        next.pending = false;
        out(next);
        co_return;
    }
    AuthState next = state();
    next.phone = event.phone;
    next.pending = false;
    out(next);
}

// ---- checks and small events ----

void AuthBloc::onPhoneLostFocus(AuthPhoneLostFocus event, Emitter out)
{
    if (event.phone == state().phone) {
        return;
    }
    AuthState next = state();
    next.phone = event.phone;
    if (event.phone.isEmpty()) {
        next.isPhoneError = false;
        next.phoneError = QStringLiteral("手机号不能为空");
    } else if (PhoneExtension::isChinaPhoneIllegal(event.phone)) {
        next.isPhoneError = true;
        next.phoneError = QStringLiteral("请输入正确的手机号");
    } else {
        next.isPhoneError = false;
    }
    out(next);
}

void AuthBloc::onShowMask(AuthShowMask event, Emitter out)
{
    AuthState next = state();
    next.showMask = event.show;
    out(next);
    if (!event.show && m_services.webView) {
        if (ui::WebViewHost *webView = m_services.webView()) {
            webView->showWebview(false);
        }
    }
}

void AuthBloc::onTurnToMain(AuthTurnToMain event, Emitter out)
{
    if (event.forBindingView) {
        AuthState binding = state();
        binding.forBindingView = true;
        out(binding);
    }
    AuthState next = state();
    next.pending = false;
    next.success = true;
    next.phone = event.phone;
    next.uid = event.uid;
    next.signature = event.signature;
    out(next);
}

} // namespace zeph
