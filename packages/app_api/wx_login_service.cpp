#include "app_api/wx_login_service.h"

#include "app_api/login_dto.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> WxLoginService::wxSDKLogin(QString code) const
{
    return call(Call::make("POST", "/mobileWxLogin", DataKind::textMap)
                    .withBody(LoginExt::autoLogin(code, QString()).toMap())
                    .oneOff());
}

} // namespace app_api
