#include "app_api/area_channel_setting_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> AreaChannelSettingService::info(QString channel, QString uid, QString signature) const
{
    return call(Call::make("GET", "/area/v1/areaChannelSettings/v1/info", DataKind::any)
                    .withQuery(params({{"channel", channel}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaChannelSettingService::edit(QString channel, QString name, Json disableVoice, Json disableText, qint64 textGapSecond, QString voiceQuality, QString voiceDelay, QString area, Json maxMember, QString uid, QString signature, bool toastMessage) const
{
    return call(Call::make("POST", "/area/v1/areaChannelSettings/v1/edit", DataKind::boolean)
                    .withBody(params({{"channel", channel}, {"name", name}, {"disableVoice", disableVoice}, {"disableText", disableText}, {"textGapSecond", textGapSecond}, {"voiceQuality", voiceQuality}, {"voiceDelay", voiceDelay}, {"area", area}, {"maxMember", maxMember}}))
                    .withUser(uid, signature)
                    .withToast(toastMessage));
}

} // namespace app_api
