// The sign-in holder's captcha, SMS code, WeChat, forgotten-password and cooling-off flows.
#include "logic/bloc/login/auth_bloc.h"

#include "app_api/login_service.h"
#include "app_api/sms_service.h"
#include "app_api/wx_login_service.h"
#include "app_api/other_login_service.h"
#include "app_api/other_binding_service.h"
#include "app_api/user_service.h"
#include "app_api/device_service.h"
#include "constants/text_tools.h"
#include "data/data/account/wx_data_provider.h"
#include "etc/error/error_service.h"
#include "etc/network/network_service.h"
#include "etc/toast/toast_service.h"
#include "logging/logger.h"
#include "logic/bloc/login/login_text.h"
#include "service/webview/web_view_service_v2.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrlQuery>

#include <stdexcept>

namespace zeph {

namespace {

const logging::Logger kAuthFlowsLog(QStringLiteral("bloc.auth"));

} // namespace

AuthBloc::Services AuthBloc::Services::ofApplication()
{
    Services services;
    services.webView = [] { return static_cast<ui::WebViewHost *>(&WebViewServiceV2::instance()); };
    services.createWebView = [] { QCoro::connect(WebViewServiceV2::instance().ensure(), &WebViewServiceV2::instance(), [] {}); };
    services.openCaptcha = [] { return WebViewServiceV2::instance().createCaptchaWindow(); };
    services.openWxWindow = [](QString url, std::function<void()> beforeOpenUrl) {
        return WebViewServiceV2::instance().createWxWindow(std::move(url), std::move(beforeOpenUrl));
    };
    return services;
}

AuthBloc::~AuthBloc()
{
    if (m_callbackOwner && m_callbackId != 0) {
        m_callbackOwner->removeOnUrlRequestCallback(m_callbackId);
    }
}

bool AuthBloc::sameAddress(const QUrl &url, const QUrl &base)
{
    if (!url.isValid() || !base.isValid() || base.host().isEmpty()) {
        return false;
    }
    return url.scheme().compare(base.scheme(), Qt::CaseInsensitive) == 0
        && url.host().compare(base.host(), Qt::CaseInsensitive) == 0 && url.port(-1) == base.port(-1)
        && url.path() == base.path();
}

ui::WebViewHost *AuthBloc::webView() const
{
    return m_services.webView ? m_services.webView() : nullptr;
}

bool AuthBloc::countdownRunning() const
{
    return m_countdown != nullptr;
}

void AuthBloc::stopCountdown()
{
    if (m_countdown != nullptr) {
        m_countdown->stop();
        m_countdown->deleteLater();
        m_countdown = nullptr;
    }
}

void AuthBloc::listenTo(std::optional<ui::WebViewHost::RunnerId> runner)
{
    if (m_callbackOwner && m_callbackId != 0) {
        m_callbackOwner->removeOnUrlRequestCallback(m_callbackId);
    }
    m_callbackId = 0;
    m_flowRunner = runner;
    ui::WebViewHost *view = webView();
    if (view == nullptr || !runner) {
        return;
    }
    m_callbackOwner = view;
    QPointer<AuthBloc> self(this);
    m_callbackId = view->addOnUrlRequestCallback([self](ui::WebViewHost::RunnerId from, const QUrl &url) {
        if (self && !self->isClosed()) {
            QCoro::connect(self->requestCallBack(from, url), self.data(), [] {});
        }
    });
}

// ---- captcha and SMS code ----

QCoro::Task<> AuthBloc::onCaptcha(AuthCaptcha event, Emitter out)
{
    AuthState next = state();
    next.phone = event.phone;
    if (event.phone.isEmpty() || PhoneExtension::isChinaPhoneIllegal(event.phone)) {
        next.isPhoneError = true;
        next.phoneError = event.phone.isEmpty() ? QStringLiteral("请输入手机号") : QStringLiteral("请输入正确的手机号");
        out(next);
        co_return;
    }
    next.showMask = true;
    out(next);
    std::optional<ui::WebViewHost::RunnerId> runner;
    if (m_services.openCaptcha) {
        QPointer<AuthBloc> self(this);
        auto opening = m_services.openCaptcha();
        runner = co_await std::move(opening);
        if (!self || out.isDone()) {
            co_return;
        }
    } else {
        kAuthFlowsLog.warning(QStringLiteral("no web-view service for the captcha"));
    }
    listenTo(runner);
    if (!runner) {
        // No captcha window came up, so no result will lift the dimming: the person would be
        // left with a login window that takes no input.
        AuthState lifted = state();
        lifted.showMask = false;
        out(lifted);
        ToastService::error(QStringLiteral("验证码加载失败，请稍后重试"));
    }
}

QCoro::Task<> AuthBloc::requestCallBack(ui::WebViewHost::RunnerId runner, QUrl url)
{
    // Only the window this holder opened last may answer; another runner's page is not ours.
    if (!m_flowRunner || *m_flowRunner != runner) {
        kAuthFlowsLog.warning(QStringLiteral("address from another runner ignored"));
        co_return;
    }
    if (sameAddress(url, WebViewServiceV2::captchaResultAddress())) {
        handleCaptchaResult(url);
        co_return;
    }
    auto handling = handleWxResult(std::move(url));
    co_await std::move(handling);
}

void AuthBloc::handleCaptchaResult(const QUrl &url)
{
    if (ui::WebViewHost *view = webView()) {
        view->showWebview(false);
    }
    add(AuthShowMask{false});
    const QUrlQuery query(url);
    const QString ret = query.queryItemValue(QStringLiteral("ret"), QUrl::FullyDecoded);
    const QString ticket = query.queryItemValue(QStringLiteral("ticket"), QUrl::FullyDecoded);
    const QString randStr = query.queryItemValue(QStringLiteral("randStr"), QUrl::FullyDecoded);
    if (ret == QLatin1String("0")) {
        add(AuthRequireSmsCode{state().phone, ticket, randStr});
        return;
    }
    // The ticket is a one-time secret: only the outcome is logged.
    kAuthFlowsLog.warning(QStringLiteral("captcha not passed: ret=") + ret);
}

QCoro::Task<> AuthBloc::onRequireSmsCode(AuthRequireSmsCode event, Emitter out)
{
    QPointer<AuthBloc> self(this);
    auto call = app_api::SmsService().sendSmsCode(event.phone, event.randStr, event.ticket, false);
    const app_api::ApiResponse answer = co_await std::move(call);
    if (!self || out.isDone()) {
        co_return;
    }
    if (answer.response.statusCode == 502) {
        add(AuthNetworkLost{});
        co_return;
    }
    AuthState next = state();
    if (!answer.status) {
        next.isSmsCodeError = true;
        next.smsCodeError = answer.message;
        out(next);
        co_return;
    }
    stopCountdown();
    next.count = kCountdownStart;
    out(next);
    m_countdown = new QTimer(this);
    m_countdown->setInterval(timing::scaled(kCountdownStep));
    connect(m_countdown, &QTimer::timeout, this, [this] {
        if (!isClosed()) {
            add(AuthSmsCodeCountDown{});
        }
    });
    m_countdown->start();
}

void AuthBloc::onCountDown(AuthSmsCodeCountDown, Emitter out)
{
    if (state().count >= 0) {
        AuthState next = state();
        next.count = state().count - 1;
        out(next);
        return;
    }
    stopCountdown();
}

// ---- WeChat ----

QCoro::Task<> AuthBloc::onWxLogin(AuthWxLogin, Emitter out)
{
    if (state().pending) {
        co_return;
    }
    QPointer<AuthBloc> self(this);
    {
        AuthState next = state();
        next.pending = true;
        out(next);
    }
    auto asking = WxDataProvider().getLoginUrl(state().enabledAutoLogin);
    const std::optional<WxData> wx = co_await std::move(asking);
    if (!self || out.isDone()) {
        co_return;
    }
    AuthState next = state();
    if (wx) {
        next.stateCode = wx->state;
        next.wxUrl = wx->loginUrl;
        next.redirectUri = QUrlQuery(QUrl(wx->loginUrl)).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded);
    }
    next.pending = false;
    out(next);
    if (!m_services.openWxWindow) {
        kAuthFlowsLog.warning(QStringLiteral("no web-view service for WeChat"));
        co_return;
    }
    auto opening = m_services.openWxWindow(next.wxUrl, [self] {
        if (self && !self->isClosed()) {
            self->add(AuthShowMask{true});
        }
    });
    const std::optional<ui::WebViewHost::RunnerId> runner = co_await std::move(opening);
    if (!self || out.isDone()) {
        co_return;
    }
    listenTo(runner);
}

QCoro::Task<> AuthBloc::handleWxResult(QUrl url)
{
    const QString redirect = state().redirectUri;
    // The scan result counts only on the address the service named: scheme, host, port, path.
    if (redirect.isEmpty() || !sameAddress(url, QUrl(redirect))) {
        co_return;
    }
    QPointer<AuthBloc> self(this);
    auto polling = WxDataProvider().getLoginStatus(state().stateCode);
    const std::optional<WxLoginData> login = co_await std::move(polling);
    if (!self || isClosed()) {
        co_return;
    }
    add(AuthShowMask{false});
    if (!login) {
        kAuthFlowsLog.warning(QStringLiteral("getLoginStatus failed"));
        co_return;
    }
    add(AuthSaveWxInfo{login->headImgUrl, login->nickname, login->wxUnionId});
    if (login->status == 2) {
        add(AuthToPhoneBindingPage{});
        co_return;
    }
    if (login->status != 1) {
        ErrorService::error(std::invalid_argument("Invalid value"), QStringLiteral("WeChat login status ") + QString::number(login->status));
        co_return;
    }
    if (login->uid.isEmpty() || login->signature.isEmpty()) {
        kAuthFlowsLog.warning(QStringLiteral("phone || uid || signature is empty"));
        co_return;
    }
    if (login->personStatus == QLatin1String("DISABLED")) {
        add(AuthAccountDisabled{login->disabledStartTime, login->uid, login->phone, login->signature});
        co_return;
    }
    add(AuthTurnToMain{login->phone, login->uid, login->signature, false});
}

QCoro::Task<> AuthBloc::onBindingPhone(AuthBindingPhone event, Emitter out)
{
    AuthState next = state();
    if (event.code.isEmpty()) {
        next.smsCodeError = QStringLiteral("请输入验证码");
        next.isSmsCodeError = true;
    }
    if (event.phone.isEmpty()) {
        next.phoneError = QStringLiteral("手机号不能为空");
        next.isPhoneError = true;
    }
    if (event.code.isEmpty() || event.phone.isEmpty()) {
        out(next);
        co_return;
    }
    if (m_binding) {
        co_return;
    }
    m_binding = true;
    QPointer<AuthBloc> self(this);
    auto binding = WxDataProvider().bindPhoneV2(event.code, event.phone, event.wxNickName, event.unionId);
    const WxLoginBindPhone result = co_await std::move(binding);
    if (!self) {
        co_return;
    }
    // Owned by the holder: one destroyed during the cool-down ends this run instead of leaving
    // it suspended on a timer.
    timing::Pause coolDown(timing::scaled(kBindingCoolDown), this);
    if (!co_await coolDown) {
        co_return;
    }
    m_binding = false;
    if (out.isDone()) {
        co_return;
    }
    if (!result.success) {
        AuthState failed = state();
        failed.smsCodeError = result.message;
        failed.isSmsCodeError = true;
        out(failed);
        kAuthFlowsLog.warning(QStringLiteral("binding phone error"));
        co_return;
    }
    if (result.uid.isEmpty() || result.signature.isEmpty()) {
        kAuthFlowsLog.warning(QStringLiteral("uid || signature is empty"));
        co_return;
    }
    add(AuthTurnToMain{event.phone, result.uid, result.signature, true});
}

// ---- forgotten password ----

QCoro::Task<> AuthBloc::onRequiredForgetPassword(AuthRequiredForgetPassword event, Emitter out)
{
    AuthState next = state();
    next.phone = event.phone;
    if (event.phone.isEmpty() || PhoneExtension::isChinaPhoneIllegal(event.phone)) {
        next.phoneError = event.phone.isEmpty() ? QStringLiteral("请输入手机号") : QStringLiteral("请输入正确的手机号");
        next.isPhoneError = true;
        out(next);
        co_return;
    }
    if (event.code.isEmpty()) {
        next.isPhoneError = false;
        next.smsCodeError = QStringLiteral("请输入验证码");
        next.isSmsCodeError = true;
        out(next);
        co_return;
    }
    QPointer<AuthBloc> self(this);
    auto checking = NetworkService::instance().isNetworkLost();
    const bool lost = co_await std::move(checking);
    if (!self || out.isDone()) {
        co_return;
    }
    if (lost) {
        add(AuthNetworkLost{});
        co_return;
    }
    const app_api::LoginDTO dto = app_api::LoginExt::local(false, event.code, QStringLiteral("SMSCODE"), event.phone, false);
    std::optional<app_api::ApiResponse> answer;
    try {
        auto call = app_api::LoginService().login(dto, false);
        answer = co_await std::move(call);
    } catch (...) {
        if (self && !out.isDone()) {
            ErrorService::error(std::current_exception(), QStringLiteral("forgotten password check"));
            add(AuthNetworkLost{});
        }
        co_return;
    }
    if (!self || out.isDone()) {
        co_return;
    }
    if (answer->response.statusCode == 502) {
        ErrorService::error(std::runtime_error("login network 502"), QStringLiteral("login network 502"));
        add(AuthNetworkLost{});
        co_return;
    }
    QString message = answer->message;
    AuthState after = state();
    if (!answer->data || !answer->data->is_object()) {
        ToastService::debugError(QStringLiteral("loginFreeze 返回 data 不为 Map"));
        after.phoneError = message;
        after.isPhoneError = true;
        after.isSmsCodeError = false;
        out(after);
        co_return;
    }
    const json_qt::Json &data = *answer->data;
    if (answer->status) {
        const QString uid = login_text::stringField(data, "uid");
        const QString signature = login_text::stringField(data, "signature");
        if (login_text::stringField(data, "status") == QLatin1String("DISABLED")) {
            const auto it = data.find("disabledStartTime");
            const bool isInt = it != data.end() && it->is_number_integer();
            if (!isInt) {
                ToastService::debugError(QStringLiteral("login 返回 disabledStartTime 不为 int"));
            }
            add(AuthAccountDisabled{isInt ? it->get<qint64>() : 0, uid, event.phone, signature});
            co_return;
        }
        after.phone = event.phone;
        after.settingPassword = true;
        after.uid = uid;
        after.signature = signature;
        after.isPhoneError = false;
        after.isPasswordError = false;
        out(after);
        co_return;
    }
    if (login_text::stringField(data, "type") == QLatin1String("ERROR_PHONE")) {
        after.phoneError = message;
        after.isPhoneError = true;
        after.isSmsCodeError = false;
        out(after);
        co_return;
    }
    if (login_text::stringField(data, "type") == QLatin1String("ERROR_RETRY_LIMIT")) {
        const auto it = data.find("endTime");
        if (it != data.end() && it->is_number_integer()) {
            message = IntTool::waitAfterEndTime(it->get<qint64>());
        } else {
            ToastService::debugError(QStringLiteral("login 返回 endTime 不为"));
        }
    }
    after.isSmsCodeError = true;
    after.smsCodeError = message;
    out(after);
}

void AuthBloc::onPasswordsLostFocus(AuthPasswordsLostFocus event, Emitter out)
{
    const bool weak = PasswordExtension::isWeakPassword(event.password);
    AuthState next = state();
    if (event.password.isEmpty()) {
        next.isFirstPasswordError = false;
        next.isSecondPasswordError = !event.repeated.isEmpty();
        if (next.isSecondPasswordError) {
            next.secondPasswordError = QStringLiteral("两次输入的密码不一致");
        }
    } else if (event.repeated.isEmpty() || event.password == event.repeated) {
        next.isFirstPasswordError = weak;
        next.firstPasswordError = QStringLiteral("密码不符合要求");
        next.isSecondPasswordError = false;
    } else {
        next.isFirstPasswordError = weak;
        if (weak) {
            next.firstPasswordError = QStringLiteral("密码不符合要求");
        }
        next.isSecondPasswordError = true;
        next.secondPasswordError = QStringLiteral("两次输入的密码不一致");
    }
    out(next);
}

QCoro::Task<> AuthBloc::onUpdatePassword(AuthUpdatePassword event, Emitter out)
{
    const AuthState current = state();
    if (!current.settingPassword || current.isFirstPasswordError || current.isSecondPasswordError) {
        co_return;
    }
    AuthState next = current;
    if (event.password.isEmpty()) {
        next.isFirstPasswordError = true;
        next.firstPasswordError = QStringLiteral("请输入密码");
        out(next);
        co_return;
    }
    const bool weak = PasswordExtension::isWeakPassword(event.password);
    if (event.password != event.repeated) {
        if (!weak && event.repeated.isEmpty()) {
            next.isSecondPasswordError = true;
            next.secondPasswordError = QStringLiteral("请再次输入你的密码");
            out(next);
        }
        co_return;
    }
    if (weak) {
        co_return;
    }
    QPointer<AuthBloc> self(this);
    auto call = app_api::UserService().setPassword(event.password, event.code, current.phone, current.uid, current.signature);
    const app_api::ApiResponse answer = co_await std::move(call);
    if (!self || out.isDone()) {
        co_return;
    }
    if (answer.status && event.onSuccess) {
        event.onSuccess();
    }
}

// ---- cooling-off period ----

QCoro::Task<std::optional<std::pair<QString, QString>>> AuthBloc::fetchUserData(QString uid, QString signature)
{
    auto call = app_api::UserService().getSelfDetail(uid, signature);
    const app_api::ApiResponse answer = co_await std::move(call);
    if (!answer.status || !answer.data || !answer.data->is_object()) {
        co_return std::nullopt;
    }
    co_return std::pair<QString, QString>{login_text::stringField(*answer.data, "name"), login_text::stringField(*answer.data, "avatar")};
}

QCoro::Task<> AuthBloc::onAccountDisabledAsync(AuthAccountDisabled event, Emitter out)
{
    QPointer<AuthBloc> self(this);
    auto fetching = fetchUserData(event.uid, event.signature);
    const std::optional<std::pair<QString, QString>> user = co_await std::move(fetching);
    if (!self || out.isDone()) {
        co_return;
    }
    AuthState next = state();
    next.uid = event.uid;
    next.phone = event.phone;
    next.pending = false;
    next.name = user ? user->first : QString();
    next.avatar = user ? user->second : QString();
    next.isFrozen = true;
    next.signature = event.signature;
    next.frozenStartTime = event.disabledStartTime;
    out(next);
}

QCoro::Task<> AuthBloc::onUnfrozen(bool afterPasswordCheck, Emitter out)
{
    QPointer<AuthBloc> self(this);
    const AuthState current = state();
    auto call = app_api::UserService().againstDisable(current.uid, current.signature);
    const app_api::ApiResponse answer = co_await std::move(call);
    if (!self || out.isDone()) {
        co_return;
    }
    // Leaving the cooling-off page needs the service's consent: a refused withdrawal keeps the
    // account in its deletion period, so the user stays where the failure is visible.
    if (!answer.status) {
        kAuthFlowsLog.warning(QStringLiteral("withdrawal refused"));
        co_return;
    }
    AuthState next = state();
    if (afterPasswordCheck) {
        next.settingPassword = true;
        next.isFrozen = false;
    } else {
        next.success = true;
    }
    out(next);
    if (ui::WebViewHost *view = webView()) {
        view->close();
    }
}

} // namespace zeph
