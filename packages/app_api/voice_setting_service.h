#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Voice mixer settings and hotkeys.
class VoiceSettingService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> getVoiceSettingInfo(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getVoiceSettingHotkey(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> setVoiceSettingHotkey(QString shortcuts, QString uid, QString signature) const;
    /// The mixer map travels as JSON text inside the JSON body.
    [[nodiscard]] QCoro::Task<ApiResponse> setVoiceSettingInfo(Json mixer, QString uid, QString signature) const;
};

} // namespace app_api
