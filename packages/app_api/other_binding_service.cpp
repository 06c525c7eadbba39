#include "app_api/other_binding_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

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

} // namespace app_api
