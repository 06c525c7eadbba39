#include "app_api/general_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> GeneralService::settings() const
{
    return call(Call::make("GET", "/settings", DataKind::map));
}

QCoro::Task<ApiResponse> GeneralService::speech() const
{
    return call(Call::make("GET", "/speech", DataKind::map)
                    .withUser(QString(), QString()));
}

} // namespace app_api
