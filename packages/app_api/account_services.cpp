#include "app_api/account_services.h"

#include "logging/logger.h"

#include <QStringList>

#include <stdexcept>

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> LoginService::logOut(QString uid, QString signature) const
{
    return call(Call::make("DELETE", "/login/v1/logout", DataKind::boolean)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> LoginService::exit(QString uid, QString signature) const
{
    return call(Call::make("DELETE", "/login/v1/exit", DataKind::boolean)
                    .withUser(uid, signature));
}

namespace {
const logging::Logger kLoginLogger(QStringLiteral("api.login"));

void noteSignature(const ApiResponse &response)
{
    if (response.status && response.data && response.data->is_object() && response.data->contains("signature")
        && (*response.data)["signature"].is_string()) {
        kLoginLogger.fine(QStringLiteral("signature updated"));
    }
}

QCoro::Task<ApiResponse> noted(QCoro::Task<ApiResponse> task)
{
    ApiResponse response = co_await std::move(task);
    noteSignature(response);
    co_return response;
}
} // namespace

QCoro::Task<ApiResponse> LoginService::login(LoginDTO dto, bool toastMessage) const
{
    Json body = dto.toMap();
    if (dto.loginType == QLatin1String("MOBILE_AUTH")) {
        // The operator token must not travel as "code".
        body["mobileAuthToken"] = dto.code;
        body["code"] = "";
        return call(Call::make("POST", "/login/v1/login", DataKind::textMap)
                        .withBody(std::move(body))
                        .withToast(false)
                        .oneOff());
    }
    auto task = call(Call::make("POST", "/login/v1/login", DataKind::textMap)
                         .withBody(std::move(body))
                         .withToast(toastMessage)
                         .oneOff());
    return noted(std::move(task));
}

QCoro::Task<ApiResponse> LoginService::autoLogin(LoginDTO dto, QString savedUid, QString savedSignature,
                                                 bool toastMessage) const
{
    LoginDTO body{true, dto.code, QStringLiteral("SIGNATURE"), dto.phone, false, dto.device};
    auto task = call(Call::make("POST", "/login/v1/autoLogin", DataKind::textMap)
                         .withBody(body.toMap())
                         .withUser(savedUid, savedSignature)
                         .withToast(toastMessage)
                         .oneOff());
    return noted(std::move(task));
}

QCoro::Task<ApiResponse> SmsService::sendSmsCode(QString phone, QString randStr, QString ticket, bool toastMessage) const
{
    return call(Call::make("POST", "/sms/v1/sendSmsCode", DataKind::map)
                    .withBody(params({{"phone", phone}, {"randStr", randStr}, {"ticket", ticket}}))
                    .withToast(toastMessage));
}

QCoro::Task<ApiResponse> SmsService::verifySmsCode(QString phone, QString smsCode, QString uid, QString signature) const
{
    return call(Call::make("POST", "/sms/v1/verifySmsCode", DataKind::map)
                    .withBody(params({{"phone", phone}, {"smsCode", smsCode}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

QCoro::Task<ApiResponse> WxLoginService::wxSDKLogin(QString code) const
{
    return call(Call::make("POST", "/mobileWxLogin", DataKind::textMap)
                    .withBody(LoginExt::autoLogin(code, QString()).toMap())
                    .oneOff());
}

QCoro::Task<ApiResponse> OtherLoginService::loginQuery(QString state) const
{
    return call(Call::make("GET", "/loginQuery", DataKind::any)
                    .withQuery(params({{"state", state}})));
}

namespace {
Json deviceValues(const DeviceDTO &device)
{
    return http_api::ApiBase::params({{"deviceRam", "TBD"}, {"deviceProcessor", device.deviceProcessor},
                            {"loggedIn", device.loggedIn}, {"osVersion", device.osVersion},
                            {"osEdition", device.osEdition}, {"resolution", "TBD"}, {"graphics", "TBD"},
                            {"clientVersion", device.clientVersion}});
}
} // namespace

QCoro::Task<ApiResponse> OtherLoginService::getWxLoginUrl(bool autoLogin) const
{
    Json body = deviceValues(LoginExt::device());
    body["auto"] = autoLogin;
    return call(Call::make("POST", "/wxLoginUrl", DataKind::any).withBody(std::move(body)));
}

QCoro::Task<ApiResponse> OtherLoginService::wxLoginBindPhone(QString phone, QString code, QString wxUnionId,
                                                             QString wxNickname) const
{
    Json body = params({{"phone", phone}, {"code", code}});
    const Json device = deviceValues(LoginExt::device());
    for (const auto &[key, value] : device.items()) {
        body[key] = value;
    }
    body["wxUnionId"] = wxUnionId;
    body["wxNickname"] = wxNickname;
    return call(Call::make("POST", "/wxLoginBindPhone", DataKind::any).withBody(std::move(body)).withToast(false));
}

QCoro::Task<ApiResponse> OtherBindingService::getWxBindingUrl(QString uid, QString signature) const
{
    return call(Call::make("GET", "/wxBindUrl", DataKind::any)
                    .withUser(uid, signature)
                    .withToast(false));
}

QCoro::Task<ApiResponse> OtherBindingService::unBindWx(QString uid, QString signature) const
{
    return call(Call::make("PUT", "/unBindWx", DataKind::any)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> UserService::getSelfDetail(QString uid, QString signature) const
{
    return call(Call::make("GET", "/person/v1/selfDetail", DataKind::map)
                    .withQuery(params({{"uid", uid}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> UserService::setUserName(QString name, QString uid, QString signature, bool toastMessage) const
{
    return call(Call::make("PUT", "/person/v1/name", DataKind::boolean)
                    .withBody(params({{"uid", uid}, {"name", name}}))
                    .withUser(uid, signature)
                    .withToast(toastMessage));
}

QCoro::Task<ApiResponse> UserService::createUserName(QString name, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/person/v1/createName", DataKind::boolean)
                    .withBody(params({{"uid", uid}, {"name", name}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> UserService::setIntroduction(QString introduction, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/person/v1/introduction", DataKind::map)
                    .withBody(params({{"introduction", introduction}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> UserService::setPid(QString pid, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/person/v1/pid", DataKind::map)
                    .withBody(params({{"uid", uid}, {"pid", pid}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> UserService::updateAvatar(QString path, QString uid, QString signature) const
{
    return call(Call::make("POST", "/person/v1/avatar", DataKind::map)
                    .withBody(params({{"path", path}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

QCoro::Task<ApiResponse> UserService::updateBanner(QString path, QString uid, QString signature) const
{
    return call(Call::make("POST", "/person/v1/banner", DataKind::map)
                    .withBody(params({{"path", path}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> UserService::setPhone(QString phone, QString code, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/person/v1/phone", DataKind::boolean)
                    .withBody(params({{"uid", uid}, {"phone", phone}, {"code", code}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

QCoro::Task<ApiResponse> UserService::setPassword(QString password, QString code, QString phone, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/person/v1/password", DataKind::boolean)
                    .withBody(params({{"password", password}, {"code", code}, {"phone", phone}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> UserService::getPasswordSet(QString phone) const
{
    return call(Call::make("GET", "/person/v1/passwordSet", DataKind::boolean)
                    .withQuery(params({{"phone", phone}})));
}

QCoro::Task<ApiResponse> UserService::disable(QString uid, QString signature) const
{
    return call(Call::make("PUT", "/person/v1/disable", DataKind::map)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> UserService::againstDisable(QString uid, QString signature) const
{
    return call(Call::make("PUT", "/person/v1/enabled", DataKind::map)
                    .withUser(uid, signature));
}

// The target uid is a query value like any other, so it is percent-encoded.
QCoro::Task<ApiResponse> UserService::getInfo(QString target, QString uid, QString signature) const
{
    return call(Call::make("GET", "/person/v1/personInfo", DataKind::map)
                    .withQuery(params({{"uid", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> UserService::getDetail(QString target, QString uid, QString signature) const
{
    return call(Call::make("GET", "/person/v1/personDetail", DataKind::map)
                    .withQuery(params({{"uid", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> DeviceService::lastInfo(QString uid, QString signature) const
{
    return call(Call::make("GET", "/lastInfo", DataKind::any)
                    .withUser(uid, signature)
                    .withToast(false));
}

} // namespace app_api
