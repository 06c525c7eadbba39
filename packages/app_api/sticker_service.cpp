#include "app_api/sticker_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> StickerService::list(QString uid, QString signature) const
{
    return call(Call::make("GET", "/sticker/v1/list", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> StickerService::addById(QString stickerId, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/sticker/v1/addById", DataKind::map)
                    .withBody(params({{"stickerId", stickerId}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> StickerService::addByPath(QString path, bool animated, QString hash, QString uid, QString signature) const
{
    return call(Call::make("POST", "/sticker/v1/add", DataKind::map)
                    .withBody(params({{"path", path}, {"animated", animated}, {"hash", hash}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> StickerService::remove(QString stickerId, QString uid, QString signature) const
{
    return call(Call::make("DELETE", "/sticker/v1/remove", DataKind::boolean)
                    .withQuery(params({{"stickerId", stickerId}}))
                    .withUser(uid, signature));
}

} // namespace app_api
