#include "app_api/friendship_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> FriendshipService::find(QString pid, QString uid, QString signature) const
{
    return call(Call::make("GET", "/friendship/v1/find", DataKind::map)
                    .withQuery(params({{"pid", pid}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> FriendshipService::request(QString target, QString uid, QString signature) const
{
    return call(Call::make("PATCH", "/friendship/v1/request", DataKind::boolean)
                    .withQuery(params({{"target", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> FriendshipService::response(QString target, bool agree, QString uid, QString signature) const
{
    return call(Call::make("PATCH", "/friendship/v1/response", DataKind::any)
                    .withQuery(params({{"target", target}, {"agree", agree}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> FriendshipService::remove(QString target, QString uid, QString signature) const
{
    return call(Call::make("DELETE", "/friendship/v1/remove", DataKind::any)
                    .withQuery(params({{"target", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> FriendshipService::mutual(QString target, QString uid, QString signature) const
{
    return call(Call::make("GET", "/friendship/v1/mutual", DataKind::list)
                    .withQuery(params({{"target", target}}))
                    .withUser(uid, signature));
}

} // namespace app_api
