#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Channel settings.
class AreaChannelSettingService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> info(QString channel, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> edit(QString channel, QString name, Json disableVoice, Json disableText, qint64 textGapSecond, QString voiceQuality, QString voiceDelay, QString area, Json maxMember, QString uid, QString signature, bool toastMessage = true) const;
};

} // namespace app_api
