#include "app_api/device_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> DeviceService::lastInfo(QString uid, QString signature) const
{
    return call(Call::make("GET", "/lastInfo", DataKind::any)
                    .withUser(uid, signature)
                    .withToast(false));
}

} // namespace app_api
