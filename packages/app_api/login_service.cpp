#include "app_api/login_service.h"

#include "logging/logger.h"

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

} // namespace app_api
