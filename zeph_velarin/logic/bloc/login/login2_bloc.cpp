#include "logic/bloc/login/login2_bloc.h"

#include "app_api/login_service.h"
#include "app_api/user_service.h"
#include "app_api/device_service.h"
#include "app_api/my_areas_service.h"
#include "app_api/general_service.h"
#include "service/account/auth_data_provider.h"
#include "data/data/channel_data_provider.h"
#include "data/data/provider_session.h"
#include "data/data/tracking/tracking_data_provider.h"
#include "data/data/user_data_provider.h"
#include "data/sdk/repository/im_io.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_account_payloads.h"
#include "etc/error/error_service.h"
#include "etc/helpers/browser_broadcast_service.h"
#include "etc/toast/toast_service.h"
#include "http_api/api_base.h"
#include "logging/logger.h"
#include "logic/bloc/login/await_at_most.h"
#include "logic/bloc/login/login_text.h"
#include "platform/secret_sealer.h"
#include "data/data/account/update_avatar_service.h"
#include "service/path/path_service.h"
#include "service/platform/platform.h"
#include "service/platform/win32_service.h"
#include "timing/durations.h"
#include "uikit/dialogs/dialog_services.h"

#include <QDateTime>
#include <QDir>

#include <stdexcept>

namespace zeph {

namespace {

using namespace std::chrono_literals;

const logging::Logger kLogin2Log(QStringLiteral("bloc.login2"));
constexpr auto kDeviceCheckInterval = 5000ms;
constexpr auto kServerLogoutLimit = 3000ms;
constexpr auto kStickerTrackLimit = 200ms;
const QString kStartFailed = QStringLiteral("登录失败，请稍后再试");

QString textOf(const Login2Bloc::Json &json, const char *key)
{
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

bool boolOf(const json_qt::Json &json, const char *key)
{
    const auto it = json.find(key);
    return it != json.end() && it->is_boolean() && it->get<bool>();
}

void report(const QString &text, const QString &hint)
{
    ErrorService::error(std::runtime_error(text.toStdString()), hint);
}

QCoro::Task<> logoutServer(QString uid, QString signature)
{
    const auto answer = co_await awaitAtMost(app_api::LoginService().logOut(uid, signature), timing::scaled(kServerLogoutLimit));
    if (!answer) {
        kLogin2Log.warning(QStringLiteral("server logout gave up after 3 s"));
    }
}

QCoro::Task<bool> asFlag(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return true;
}

} // namespace

Login2Bloc::Login2Bloc(SessionContext session, Services services, QObject *parent)
    : Hydrated(Login2State{}, parent)
    , m_session(session)
    , m_services(std::move(services))
{
    on<LoginSuccess>(&Login2Bloc::onLoginSuccess);
    on<LoginEject>(&Login2Bloc::onLoginEject);
    on<LoginExit>(&Login2Bloc::onLoginExit);
    on<LoginUserDisable>(&Login2Bloc::onUserDisable);
    on<LoginEjectClear>(&Login2Bloc::onEjectClear);
    on<LoginChangedUserPhone>(&Login2Bloc::onChangedUserPhone);
    on<LoginChangedUsername>(&Login2Bloc::onChangedUsername);
    on<LoginSpeechSet>(&Login2Bloc::onSpeechSet);
    hydrate();
}

Login2Bloc::~Login2Bloc() { unregisterEvents(); }

RtcSession &Login2Bloc::rtc() const
{
    if (m_services.rtc != nullptr) {
        return *m_services.rtc;
    }
    auto *self = const_cast<Login2Bloc *>(this);
    if (!self->m_noRtc) {
        self->m_noRtc = std::make_unique<NoRtcSession>();
    }
    return *self->m_noRtc;
}

ScreenShareSession &Login2Bloc::screenShare() const
{
    if (m_services.screenShare != nullptr) {
        return *m_services.screenShare;
    }
    auto *self = const_cast<Login2Bloc *>(this);
    if (!self->m_noScreenShare) {
        self->m_noScreenShare = std::make_unique<NoScreenShareSession>();
    }
    return *self->m_noScreenShare;
}

void Login2Bloc::step(const QString &name) const
{
    if (m_services.hooks.onStep) {
        m_services.hooks.onStep(name);
    }
}

// ---- persisted state and the saved record ----

QString Login2Bloc::sealSignature(const QString &signature) const
{
    if (signature.isEmpty()) {
        return {};
    }
    platform::SecretSealer sealer(m_services.sealFolder);
    const auto sealed = sealer.seal(signature.toUtf8());
    // Without a key the signature is not written at all: the next start signs in by hand.
    return sealed ? QString::fromLatin1(sealed->toBase64()) : QString();
}

QString Login2Bloc::unsealSignature(const QString &stored) const
{
    if (stored.isEmpty()) {
        return {};
    }
    platform::SecretSealer sealer(m_services.sealFolder);
    const QByteArray bytes = QByteArray::fromBase64(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes.isEmpty()) {
        if (const auto plain = sealer.unseal(bytes)) {
            return QString::fromUtf8(*plain);
        }
    }
    // Older versions stored the signature plain; it is sealed on the next write.
    return stored;
}

QString Login2Bloc::recordText(const Login2State &state)
{
    if (!state.autoLogin || state.signature.isEmpty() || state.uid.isEmpty()) {
        return {};
    }
    Json record = Json::object();
    record["phone"] = state.phone.toStdString();
    record["uid"] = state.uid.toStdString();
    record["signature"] = state.signature.toStdString();
    record["endpoint"] = http_api::ApiBase::apiBaseUrl().toStdString();
    record["deviceId"] = Platform::deviceId().toStdString();
    return QString::fromStdString(record.dump());
}

std::optional<Login2Bloc::Json> Login2Bloc::toJson(const Login2State &state) const
{
    Json json = Json::object();
    if (state.autoLogin) {
        json["autoLogin"] = true;
        json["phone"] = state.phone.toStdString();
        json["uid"] = state.uid.toStdString();
        json["signature"] = sealSignature(state.signature).toStdString();
        json["endpoint"] = http_api::ApiBase::apiBaseUrl().toStdString();
        json["deviceId"] = Platform::deviceId().toStdString();
    } else {
        json["phone"] = state.phone.toStdString();
        json["autoLogin"] = false;
    }
    persistRecord(state);
    return json;
}

void Login2Bloc::persistRecord(const Login2State &state) const
{
    const QString text = recordText(state);
    if (!text.isEmpty()) {
        Win32Service::instance().persistLoginInfo(text);
    }
}

std::optional<Login2State> Login2Bloc::fromJson(const Json &stored) const
{
    Json json = stored;
    bool fromRecord = false;
    const QString recordText = Win32Service::instance().fetchLoginInfo();
    if (!recordText.isEmpty()) {
        const Json record = Json::parse(recordText.toStdString(), nullptr, false);
        if (record.is_object()) {
            json = record;
            json["autoLogin"] = true;
            fromRecord = true;
        }
    }
    if (!json.is_object()) {
        return Login2State{};
    }
    const auto autoIt = json.find("autoLogin");
    const bool autoLogin = autoIt != json.end() && autoIt->is_boolean() && autoIt->get<bool>();
    const QString phone = textOf(json, "phone");
    const QString uid = textOf(json, "uid");
    // The record holds the signature as the platform layer unsealed it; the stored state
    // holds it sealed by us.
    const QString signature = fromRecord ? textOf(json, "signature") : unsealSignature(textOf(json, "signature"));
    kLogin2Log.warning(QStringLiteral("init from autoLogin: %1 phone: %2 uid: %3")
                     .arg(autoLogin ? QStringLiteral("true") : QStringLiteral("false"), login_text::maskPhone(phone), uid));
    if (phone.isEmpty()) {
        return Login2State{};
    }
    const auto endpointIt = json.find("endpoint");
    const bool sameServer = endpointIt == json.end() || !endpointIt->is_string() || endpointIt->get<std::string>().empty()
        || QString::fromStdString(endpointIt->get<std::string>()) == http_api::ApiBase::apiBaseUrl();
    if (autoLogin && sameServer) {
        if (uid.isEmpty() || signature.isEmpty()) {
            return Login2State{};
        }
        Login2State state;
        state.autoLogin = true;
        state.phone = phone;
        state.uid = uid;
        state.signature = signature;
        return state;
    }
    Login2State state;
    state.phone = phone;
    return state;
}

void Login2Bloc::afterChange(const Login2State &state) { Hydrated::afterChange(state); }

void Login2Bloc::onChange(const Login2State &current, const Login2State &next)
{
    Hydrated::onChange(current, next);
    if (current.ejected != next.ejected) {
        ui::DialogServices::instance().notifyEjectedChanged();
    }
}

void Login2Bloc::onError(std::exception_ptr error)
{
    Hydrated::onError(error);
    kLogin2Log.warning(QStringLiteral("error ") + bloc::errorText(error));
}

// ---- session start ----

QCoro::Task<> Login2Bloc::onLoginSuccess(LoginSuccess event, Emitter out)
{
    QPointer<Login2Bloc> self(this);
    {
        Login2State pending = state();
        pending.pending = true;
        out(pending);
    }
    bool started = false;
    bool defaultName = false;
    bool defaultAvatar = false;
    QString username;
    try {
        co_await initServices(event.signature, event.uid);
        if (!self || out.isDone()) {
            co_return;
        }
        const app_api::ApiResponse detail = co_await app_api::UserService().getSelfDetail(event.uid, event.signature);
        if (!self || out.isDone()) {
            co_return;
        }
        if (!detail.status || !detail.data || !detail.data->is_object()) {
            throw std::runtime_error("self detail request failed");
        }
        defaultName = boolOf(*detail.data, "defaultName");
        defaultAvatar = boolOf(*detail.data, "defaultAvatar");
        username = login_text::stringField(*detail.data, "name");
        if (event.forBindingView && !event.wxAvatar.isEmpty() && !event.wxNickName.isEmpty()) {
            if (defaultName) {
                co_await app_api::UserService().setUserName(event.wxNickName, event.uid, event.signature, false);
            }
            if (defaultAvatar) {
                co_await UpdateAvatarService::instance().updateAvatarFromNet(event.wxAvatar);
            }
            if (!self || out.isDone()) {
                co_return;
            }
        }
        started = true;
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("session start failed"));
    }
    if (!self || out.isDone()) {
        co_return;
    }
    if (!started) {
        undoStart();
        ToastService::error(kStartFailed);
        Login2State failed = state();
        failed.pending = false;
        failed.loginSuccess = false;
        out(failed);
        co_return;
    }
    Login2State next = state();
    next.autoLogin = event.autoLogin;
    next.phone = event.phone;
    next.signature = event.signature;
    next.uid = event.uid;
    next.wxAvatar = event.wxAvatar;
    next.wxNickName = event.wxNickName;
    next.forBindingView = event.forBindingView;
    next.username = username;
    next.loginSuccess = true;
    next.pending = false;
    next.ejected = false;
    out(next);
}

QCoro::Task<> Login2Bloc::initServices(QString signature, QString uid)
{
    QPointer<Login2Bloc> self(this);
    ProviderSessionHooks hooks;
    hooks.loadWindowSettings = [this] {
        step(QStringLiteral("identity"));
        step(QStringLiteral("userStore"));
        step(QStringLiteral("windowSettings"));
        if (m_services.hooks.loadUserSetting) {
            m_services.hooks.loadUserSetting();
        }
    };
    hooks.afterProviders = [this] {
        step(QStringLiteral("voiceMembers"));
        step(QStringLiteral("userCaches"));
        step(QStringLiteral("userVoice"));
    };
    // Steps 1 to 6: identity, user store, window settings, voice members, user caches, volumes.
    ProviderSession::signIn(uid, signature, hooks);

    step(QStringLiteral("screenShare.init"));
    screenShare().init();
    step(QStringLiteral("errorUser"));
    ErrorService::setUser(uid, Platform::deviceId());
    step(QStringLiteral("rtc.init"));
    co_await rtc().init();
    if (!self) {
        co_return;
    }
    step(QStringLiteral("rtc.setInfo"));
    rtc().setCurrentUid(uid);
    startDetached(m_session.users().getRobotInfo(RobotType::music), QStringLiteral("robot info"));
    step(QStringLiteral("rtc.login"));
    co_await rtc().login(signature, uid);
    if (!self) {
        co_return;
    }
    step(QStringLiteral("sandbox"));
    const QString sandbox = PathService().userSandboxDirPath(uid);
    kLogin2Log.warning(QStringLiteral("ensure user sand box ") + sandbox);
    PathService::ensureDirPathSync(sandbox);
    // The repository outlives the holder, which may go while it is being waited on.
    ImRepository &im = m_session.repository();
    step(QStringLiteral("im.init"));
    co_await im.init();
    step(QStringLiteral("im.login"));
    co_await im.login(Platform::deviceId(), signature, uid);
    step(QStringLiteral("im.ensureLoginSuccess"));
    co_await im.ensureLoginSuccess();
    if (!self) {
        co_return;
    }
    step(QStringLiteral("browserBroadcast"));
    static_cast<void>(BrowserBroadcastService::login());
    step(QStringLiteral("webView.ensure"));
    if (m_services.hooks.ensureWebView) {
        m_services.hooks.ensureWebView();
    }
    step(QStringLiteral("registerEvents"));
    registerEvents();
}

void Login2Bloc::undoStart()
{
    step(QStringLiteral("undo"));
    unregisterEvents();
    stopDeviceCheck();
    ErrorService::setUser(QString());
    ProviderSession::signOut(SignOutReason::takenOver, ProviderSessionHooks{.rtcLogout = [this] { rtc().logout(); }});
    screenShare().dispose(m_session.channels().currentVoiceChannelAreaId(),
                          m_session.channels().currentVoiceChannelId());
    startDetached(m_session.repository().logout(), QStringLiteral("im.logout"));
}

void Login2Bloc::registerEvents()
{
    if (auto *errors = http_api::ApiBase::apiErrorEventStream()) {
        m_subscriptions.append(connect(errors, &http_api::ApiErrorBroadcast::errorEvent, this,
                                       [this](const http_api::ApiErrorEvent &event) { onApiError(event); }));
    } else {
        report(QStringLiteral("ApiBase.apiErrorEventStream not init"), QStringLiteral("ApiBase.apiErrorEventStream not init"));
    }
    m_subscriptions.append(m_session.repository().accountEvent(this, [this](const SocketPayload &payload) { onEjectRequest(payload); }));
    m_subscriptions.append(m_session.repository().networkStateChanged(
        this, [this](const NetworkChangedEvent &event) { onNetworkState(event.status); }));
    m_subscriptions.append(connect(&BrowserBroadcastService::login(), &BrowserBroadcastService::stream, this,
                                   [this](const QString &message) { browserMessage(message); }));
}

void Login2Bloc::unregisterEvents()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_subscriptions)) {
        disconnect(connection);
    }
    m_subscriptions.clear();
}

// ---- watching the session ----

void Login2Bloc::onApiError(const http_api::ApiErrorEvent &event)
{
    if (event.error != http_api::ApiResponseError::signatureOutdated) {
        return;
    }
    ToastService::debug(QStringLiteral("登录状态超时失效"));
    const QString address = event.uri.toString();
    if (!state().loginSuccess) {
        const QString hint = QStringLiteral("get signatureOutdated at %1 while loginSuccess==false  ").arg(address);
        kLogin2Log.warning(hint);
        report(QStringLiteral("登录状态超时失效"), hint);
        return;
    }
    if (event.uid() != state().uid) {
        return;
    }
    if (event.signature() == state().signature) {
        add(LoginExit{false});
        report(QStringLiteral("登录状态超时失效"),
               QStringLiteral("get signatureOutdated at %1 while loginSuccess==true  ").arg(address));
    }
}

void Login2Bloc::onEjectRequest(const std::shared_ptr<const SocketPackageObject> &payload)
{
    const auto *notice = dynamic_cast<const StX *>(payload.get());
    if (notice == nullptr) {
        return;
    }
    kLogin2Log.warning(QStringLiteral("onEjectRequest %1 ").arg(notice->deviceName));
    if (notice->kill) {
        if (m_services.hooks.closeApplication) {
            m_services.hooks.closeApplication();
        }
        return;
    }
    if (notice->restart) {
        if (m_services.hooks.restartApplication) {
            m_services.hooks.restartApplication();
        }
        return;
    }
    if (m_services.hooks.closeAreaMembers) {
        m_services.hooks.closeAreaMembers();
    }
    add(LoginEject{notice->deviceName, notice->time, notice->disable, notice->disableMsg});
}

void Login2Bloc::browserMessage(const QString &message)
{
    if (!message.isEmpty() && message == state().uid) {
        add(LoginEject{QStringLiteral("浏览器"), QDateTime::currentMSecsSinceEpoch(), false, QString()});
    }
}

void Login2Bloc::onNetworkState(bool connected)
{
    if (connected) {
        stopDeviceCheck();
    } else if (!deviceCheckRunning()) {
        startDeviceCheck();
    }
}

void Login2Bloc::startDeviceCheck()
{
    stopDeviceCheck();
    auto *timer = new QTimer(this);
    timer->setInterval(timing::scaled(kDeviceCheckInterval));
    connect(timer, &QTimer::timeout, this, [this] { deviceCheckTick(); });
    m_deviceCheck = timer;
    timer->start();
}

void Login2Bloc::stopDeviceCheck()
{
    if (m_deviceCheck) {
        m_deviceCheck->stop();
        m_deviceCheck->deleteLater();
        m_deviceCheck = nullptr;
    }
}

QCoro::Task<> Login2Bloc::deviceCheckTick()
{
    if (!state().loginSuccess) {
        stopDeviceCheck();
        co_return;
    }
    if (m_session.identity().uid().isEmpty() || m_deviceCheckInFlight) {
        co_return;
    }
    QPointer<Login2Bloc> self(this);
    m_deviceCheckInFlight = true;
    const QString uid = state().uid;
    app_api::ApiResponse answer;
    try {
        answer = co_await app_api::DeviceService().lastInfo(uid, state().signature);
    } catch (...) {
        if (self) {
            m_deviceCheckInFlight = false;
        }
        co_return;
    }
    if (!self) {
        co_return;
    }
    m_deviceCheckInFlight = false;
    if (!state().loginSuccess || state().uid != uid || !answer.data || !answer.data->is_object()) {
        co_return;
    }
    const json_qt::Json &data = *answer.data;
    const bool disabled = boolOf(data, "disable");
    if (login_text::stringField(data, "deviceId") == Platform::deviceId() && !disabled) {
        co_return;
    }
    bool ok = false;
    const qint64 time = login_text::stringField(data, "time").toLongLong(&ok);
    if (m_services.hooks.cleanAreaBlocCache) {
        m_services.hooks.cleanAreaBlocCache();
    }
    add(LoginEject{login_text::stringField(data, "deviceName"), ok ? time : 0, disabled, login_text::stringField(data, "disableMsg")});
}

// ---- ending the session ----

QCoro::Task<> Login2Bloc::clearService()
{
    ProviderSessionHooks hooks;
    hooks.rtcLogout = [this] { rtc().logout(); };
    const QString area = m_session.channels().currentVoiceChannelAreaId();
    const QString channel = m_session.channels().currentVoiceChannelId();
    // Invitations and settings are reset by the sign-out itself, whatever ended the session.
    ProviderSession::signOut(SignOutReason::takenOver, hooks);
    screenShare().dispose(area, channel);
    co_return;
}

QCoro::Task<> Login2Bloc::onLoginEject(LoginEject event, Emitter out)
{
    if (!state().loginSuccess) {
        co_return;
    }
    QPointer<Login2Bloc> self(this);
    const QString time = QDateTime::fromMSecsSinceEpoch(event.time).toLocalTime().toString(QStringLiteral("HH:mm"));
    const QString message = event.disable
        ? event.disableMessage
        : QStringLiteral("当前账号于") + time + QStringLiteral(" 在") + event.deviceName + QStringLiteral(" 设备上登录,此客户端已退出登录");
    const QString uid = state().uid;
    step(QStringLiteral("eject"));
    Win32Service::instance().deleteLoginInfo();
    unregisterEvents();
    stopDeviceCheck();
    co_await clearService();
    if (!self) {
        co_return;
    }
    startDetached(m_session.repository().logout(), QStringLiteral("im.logout"));
    QString avatar;
    try {
        if (const UserPtr user = co_await m_session.users().getUser(UserId::fromUid(uid))) {
            avatar = user->avatar;
        }
    } catch (...) {
        // The ejected view shows the empty avatar then.
    }
    if (!self || out.isDone()) {
        co_return;
    }
    m_session.identity().clear();
    Login2State next = state();
    next.loginSuccess = false;
    next.ejected = true;
    next.uid.clear();
    next.signature.clear();
    // The record is gone; the stored state must not offer the ended session either.
    next.autoLogin = false;
    next.ejectedMessage = message;
    next.avatar = avatar;
    out(next);
}

QCoro::Task<> Login2Bloc::onLoginExit(LoginExit event, Emitter out)
{
    QPointer<Login2Bloc> self(this);
    const Login2State current = state();
    kLogin2Log.warning(QStringLiteral("logout ") + login_text::maskPhone(current.phone));
    step(QStringLiteral("exit"));
    Win32Service::instance().deleteLoginInfo();
    unregisterEvents();
    stopDeviceCheck();
    if (!current.uid.isEmpty()) {
        const QString area = m_session.channels().currentVoiceChannelAreaId();
        const QString channel = m_session.channels().currentVoiceChannelId();
        // The sticker counts are sent as the leaving user; wait briefly so they are not lost.
        try {
            co_await awaitAtMost(asFlag(m_session.tracking().sendInteractionStickerTrack(channel, area)),
                                 timing::scaled(kStickerTrackLimit));
        } catch (...) {
            ErrorService::error(std::current_exception(), QStringLiteral(" sticker track error"));
        }
        if (!self) {
            co_return;
        }
        ErrorService::setUser(QString());
        co_await clearService();
        if (!self) {
            co_return;
        }
        kLogin2Log.warning(QStringLiteral("do logout %1 ").arg(current.uid));
        try {
            startDetached(m_session.repository().logout(), QStringLiteral(" im.logout error"));
        } catch (const std::exception &error) {
            ErrorService::error(error, QStringLiteral(" im.logout error %1").arg(QString::fromUtf8(error.what())));
        }
        if (event.callServerLogout) {
            try {
                startDetached(logoutServer(current.uid, current.signature), QStringLiteral(" api call logout error"));
            } catch (const std::exception &error) {
                ErrorService::error(error, QStringLiteral(" api call logout error %1").arg(QString::fromUtf8(error.what())));
            }
        }
    }
    rtc().dispose();
    ProviderSession::resetAccountState();
    if (out.isDone()) {
        co_return;
    }
    Login2State next;
    next.phone = current.phone;
    next.speech = state().speech;
    out(next);
    add(LoginSpeechSet{});
    if (m_services.hooks.whenMaxRestore) {
        co_await m_services.hooks.whenMaxRestore();
    }
}

QCoro::Task<> Login2Bloc::onUserDisable(LoginUserDisable, Emitter out)
{
    QPointer<Login2Bloc> self(this);
    const app_api::ApiResponse answer = co_await app_api::UserService().disable(state().uid, state().signature);
    if (!self || out.isDone()) {
        co_return;
    }
    if (answer.status) {
        add(LoginExit{false});
    }
}

void Login2Bloc::onEjectClear(LoginEjectClear, Emitter out)
{
    Login2State next = state();
    next.ejected = false;
    out(next);
}

void Login2Bloc::onChangedUserPhone(LoginChangedUserPhone event, Emitter out)
{
    Login2State next = state();
    next.phone = event.phone;
    out(next);
}

void Login2Bloc::onChangedUsername(LoginChangedUsername event, Emitter out)
{
    Login2State next = state();
    next.username = event.name;
    next.forBindingView = false;
    out(next);
}

QCoro::Task<> Login2Bloc::onSpeechSet(LoginSpeechSet, Emitter out)
{
    QPointer<Login2Bloc> self(this);
    const app_api::ApiResponse answer = co_await app_api::GeneralService().speech();
    if (!self || out.isDone() || !answer.status || !answer.data || !answer.data->is_object()) {
        co_return;
    }
    Login2State next = state();
    next.speech = {login_text::stringField(*answer.data, "words"), login_text::stringField(*answer.data, "author")};
    out(next);
}

QCoro::Task<QString> Login2Bloc::loginBefore() const
{
    const app_api::ApiResponse answer = co_await app_api::MyAreasService().visitArea(state().uid, state().signature);
    if (answer.status && answer.data && answer.data->is_object()) {
        co_return login_text::stringField(*answer.data, "area");
    }
    co_return QString();
}

void Login2Bloc::cancelRunning()
{
    Hydrated::cancelRunning();
    stopDeviceCheck();
}

void Login2Bloc::close()
{
    rtc().dispose();
    stopDeviceCheck();
    startDetached(m_session.repository().logout(), QStringLiteral("im.logout"));
    unregisterEvents();
    BlocBase::close();
}

} // namespace zeph
