#include "app_api/emoji_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> EmojiService::fetch(QString uid, QString signature) const
{
    return call(Call::make("GET", "/roaming/v1/emojis", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> EmojiService::store(Json emojis, QString uid, QString signature) const
{
    return call(Call::make("POST", "/roaming/v1/storeEmoji", DataKind::any)
                    .withBody(std::move(emojis))
                    .withUser(uid, signature));
}

} // namespace app_api
