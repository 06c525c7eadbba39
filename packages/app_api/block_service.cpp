#include "app_api/block_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> BlockService::add(QString target, QString uid, QString signature) const
{
    return call(Call::make("PATCH", "/block/v1/add", DataKind::any)
                    .withQuery(params({{"target", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> BlockService::remove(QString target, QString uid, QString signature) const
{
    return call(Call::make("DELETE", "/block/v1/remove", DataKind::any)
                    .withQuery(params({{"target", target}}))
                    .withUser(uid, signature));
}

} // namespace app_api
