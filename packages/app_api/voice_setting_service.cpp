#include "app_api/voice_setting_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> VoiceSettingService::getVoiceSettingInfo(QString uid, QString signature) const
{
    return call(Call::make("GET", "/settings/v1/mixer", DataKind::any)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> VoiceSettingService::getVoiceSettingHotkey(QString uid, QString signature) const
{
    return call(Call::make("GET", "/settings/v1/shortcuts", DataKind::any)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> VoiceSettingService::setVoiceSettingHotkey(QString shortcuts, QString uid, QString signature) const
{
    return call(Call::make("POST", "/settings/v1/shortcutsUpdate", DataKind::any)
                    .withBody(params({{"shortcuts", shortcuts}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> VoiceSettingService::setVoiceSettingInfo(Json mixer, QString uid, QString signature) const
{
    return call(Call::make("POST", "/settings/v1/mixerUpdate", DataKind::text)
                    .withBody(params({{"mixer", json_qt::dump(mixer)}}))
                    .withUser(uid, signature));
}

} // namespace app_api
