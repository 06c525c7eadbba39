#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace app_api {

/// The voice engine's user signature.
class RTCServiceAudio final : public ApiBaseApp {
public:
    /// signUid only when given, channel only when channelId is not empty.
    [[nodiscard]] QCoro::Task<ApiResponse> getUserSig(QString uid, QString signature,
                                                      std::optional<QString> signUid = std::nullopt,
                                                      QString channelId = {}) const;
};

} // namespace app_api
