#include "app_api/play_state_service.h"

#include <stdexcept>

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> PlayStateService::savaPlayingSateDisplay(Json displayPlayingState, QString uid, QString signature) const
{
    return call(Call::make("POST", "/privacy/savaPlayingSateDisplay", DataKind::boolean)
                    .withBody(params({{"uid", uid}, {"displayPlayingState", displayPlayingState}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> PlayStateService::getPersonPlayingStateSelector(QString uid, QString signature) const
{
    return call(Call::make("GET", "/playingState/getSelectors", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> PlayStateService::savePersonPlayingStateSelector(Json playingState, QString uid, QString signature) const
{
    return call(Call::make("POST", "/playingState/saveSelector", DataKind::map)
                    .withBody(params({{"playingState", playingState}}))
                    .withUser(uid, signature));
}

namespace {
Json integerOrNull(const std::optional<QString> &text)
{
    if (!text) {
        return nullptr;
    }
    bool ok = false;
    const qint64 value = text->toLongLong(&ok, 10);
    return ok ? Json(value) : Json(nullptr);
}
} // namespace

QCoro::Task<ApiResponse> PlayStateService::savePersonPlayingState(Json playingState, std::optional<QString> selectorId,
                                                                  std::optional<QString> gameId, QString uid,
                                                                  QString signature) const
{
    return call(Call::make("POST", "/playingState/save", DataKind::boolean)
                    .withBody(params({{"playingState", std::move(playingState)},
                                      {"selectorId", integerOrNull(selectorId)},
                                      {"gameId", integerOrNull(gameId)}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> PlayStateService::delPersonPlayingStateSelector(QString id, QString uid,
                                                                         QString signature) const
{
    const Json number = integerOrNull(id);
    if (number.is_null()) {
        throw std::invalid_argument("selector id is not a decimal integer");
    }
    return call(Call::make("POST", "/playingState/delSelector", DataKind::boolean)
                    .withBody(params({{"id", number}}))
                    .withUser(uid, signature));
}

} // namespace app_api
