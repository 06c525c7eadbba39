#include "app_api/user_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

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

} // namespace app_api
