#include "app_api/list_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> ListService::request(QString uid, QString signature) const
{
    return call(Call::make("GET", "/list/v1/request", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ListService::blocked(QString uid, QString signature) const
{
    return call(Call::make("GET", "/list/v1/blocked", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ListService::friendship(QString uid, QString signature) const
{
    return call(Call::make("GET", "/list/v1/friendship", DataKind::list)
                    .withUser(uid, signature));
}

} // namespace app_api
