#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace app_api {

/// The "playing" status and its choices.
class PlayStateService final : public ApiBasePerson {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> savaPlayingSateDisplay(Json displayPlayingState, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getPersonPlayingStateSelector(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> savePersonPlayingStateSelector(Json playingState, QString uid, QString signature) const;
    /// selectorId and gameId go out as integers, or null when absent or not decimal.
    [[nodiscard]] QCoro::Task<ApiResponse> savePersonPlayingState(Json playingState, std::optional<QString> selectorId,
                                                                  std::optional<QString> gameId, QString uid,
                                                                  QString signature) const;
    /// Throws std::invalid_argument before sending when id is not a decimal integer.
    [[nodiscard]] QCoro::Task<ApiResponse> delPersonPlayingStateSelector(QString id, QString uid,
                                                                         QString signature) const;
};

} // namespace app_api
