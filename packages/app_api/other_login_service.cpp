#include "app_api/other_login_service.h"

#include "app_api/login_dto.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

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

} // namespace app_api
