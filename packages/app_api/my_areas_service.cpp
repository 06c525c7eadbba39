#include "app_api/my_areas_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> MyAreasService::findAreaById(QString code, QString uid, QString signature) const
{
    return call(Call::make("GET", "/area/v1/find", DataKind::any)
                    .withQuery(params({{"code", code}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> MyAreasService::quitArea(QString area, QString uid, QString signature) const
{
    return call(Call::make("DELETE", "/area/v1/quit", DataKind::any)
                    .withQuery(params({{"area", area}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> MyAreasService::visitArea(QString uid, QString signature) const
{
    return call(Call::make("GET", "/area/v1/home/v1/visitArea", DataKind::any)
                    .withUser(uid, signature));
}

} // namespace app_api
