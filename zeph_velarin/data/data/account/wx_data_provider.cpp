#include "data/data/account/wx_data_provider.h"

#include "app_api/other_login_service.h"
#include "app_api/other_binding_service.h"
#include "data/data/provider_support.h"
#include "timing/durations.h"

#include <qcoro/qcorotimer.h>

namespace zeph {

WxLoginData WxLoginData::fromJson(const json_qt::Json &map)
{
    using namespace json_qt;
    return {intOr(map, "status", -1), textOr(map, "nickname"),     textOr(map, "headImgUrl"),
            textOr(map, "signature"), textOr(map, "uid"),          textOr(map, "personStatus"),
            textOr(map, "phone"),     intOr(map, "disabledStartTime"), intOr(map, "disabledEndTime"),
            textOr(map, "wxUnionId")};
}

QCoro::Task<std::optional<WxData>> WxDataProvider::getLoginUrl(bool autoLogin)
{
    auto call = providers::guarded([=] { return app_api::OtherLoginService().getWxLoginUrl(autoLogin); });
    const http_api::ApiResponse response = co_await std::move(call);
    if (!response.status) {
        co_return std::nullopt;
    }
    co_return WxData::fromJson(response.data.value_or(json_qt::Json::object()));
}

QCoro::Task<std::optional<WxLoginData>> WxDataProvider::getLoginStatus(QString state)
{
    for (int attempt = 0; attempt < kLoginPolls; ++attempt) {
        co_await QCoro::sleepFor(timing::scaled(kPollInterval));
        auto call = providers::guarded([=] { return app_api::OtherLoginService().loginQuery(state); });
        const json_qt::Json data = providers::okData(co_await std::move(call));
        if (!data.is_object()) {
            continue;
        }
        const WxLoginData login = WxLoginData::fromJson(data);
        if (login.status != 0) {
            co_return login;
        }
    }
    co_return std::nullopt;
}

QCoro::Task<WxLoginBindPhone> WxDataProvider::bindPhoneV2(QString code, QString phone, QString wxNickname,
                                                          QString wxUnionId)
{
    auto call = providers::guarded(
        [=] { return app_api::OtherLoginService().wxLoginBindPhone(phone, code, wxUnionId, wxNickname); });
    const http_api::ApiResponse response = co_await std::move(call);
    json_qt::Json map = response.status && response.data && response.data->is_object() ? *response.data
                                                                                          : json_qt::Json::object();
    map["message"] = response.message;
    map["success"] = response.status;
    co_return WxLoginBindPhone::fromJson(map);
}

QCoro::Task<std::pair<bool, QString>> WxDataProvider::getWxBindingUrl()
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::OtherBindingService().getWxBindingUrl(uid, signature); });
    const QString url = json_qt::textOr(providers::okData(co_await std::move(call)), "loginUrl");
    co_return std::pair<bool, QString>{!url.isEmpty(), url};
}

QCoro::Task<bool> WxDataProvider::unBindWx()
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::OtherBindingService().unBindWx(uid, signature); });
    co_return (co_await std::move(call)).status;
}

} // namespace zeph
