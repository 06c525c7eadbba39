#include "app_api/rtc_service_audio.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> RTCServiceAudio::getUserSig(QString uid, QString signature, std::optional<QString> signUid,
                                                   QString channelId) const
{
    Json query = Json::object();
    if (signUid) {
        query["signUid"] = *signUid;
    }
    if (!channelId.isEmpty()) {
        query["channel"] = channelId;
    }
    return call(Call::make("GET", "/trtc/v1/userSign", DataKind::map).withQuery(std::move(query)).withUser(uid, signature));
}

} // namespace app_api
