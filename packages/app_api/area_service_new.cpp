#include "app_api/area_service_new.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> AreaServiceNew::getAreaModel(QString uid, QString signature) const
{
    return call(Call::make("GET", "/getAreaModel", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaServiceNew::create(QString name, QString modelId, QString uid, QString signature) const
{
    return call(Call::make("POST", "/createAreaByModel", DataKind::map)
                    .withBody(params({{"name", name}, {"modelId", modelId}}))
                    .withUser(uid, signature));
}

} // namespace app_api
