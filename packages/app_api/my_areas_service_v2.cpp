#include "app_api/my_areas_service_v2.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> MyAreasServiceV2::fetchAreaList(QString uid, QString signature) const
{
    return call(Call::make("GET", "/list", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> MyAreasServiceV2::sortAreas(Json areas, QString uid, QString signature) const
{
    return call(Call::make("POST", "/sortChange", DataKind::any)
                    .withBody(params({{"areas", areas}}))
                    .withUser(uid, signature));
}

} // namespace app_api
