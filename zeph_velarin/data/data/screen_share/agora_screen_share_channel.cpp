#include "data/data/screen_share/agora_screen_share_channel.h"

#include "data/data/screen_share/agora_screen_share_config.h"
#include "json_qt/json_qt.h"

#include <qcoro/qcorofuture.h>

namespace zeph {

using namespace share_rtc;

QCoro::Task<> AgoraScreenShareChannel::joinShareScreenRoom(QString channelId, qint64 pid, SignedResult token)
{
    RtcEngine *const current = engine();
    if (current == nullptr) {
        throw RtcError(error::kNotInitialized, QStringLiteral("the share engine is not initialised"));
    }
    // The steps before the join are not waited for; the engine takes them in order.
    (void)current->setScreenCaptureScenario(ScreenScenarioType::screenScenarioGaming);
    const json_qt::Json parameters[] = {
        json_qt::Json{{"engine.video.enable_hw_encoder", true}},
        json_qt::Json{{"che.video.show_wgc_border", 1}},
        json_qt::Json{{"rtc.win_allow_directx", false}},
        json_qt::Json{{"che.video.enable_promote_gpu_priority", true}},
    };
    for (const json_qt::Json &parameter : parameters) {
        (void)current->setParameters(json_qt::dump(parameter));
    }
    QFuture<void> joining = current->joinChannel(token.signPid, channelId, pid, AgoraScreenShareConfig::instance().options());
    co_await joining;
    if (RtcEngine *const joined = engine()) {
        (void)joined->muteAllRemoteAudioStreams(true);
        (void)joined->muteAllRemoteVideoStreams(true);
    }
}

QCoro::Task<> AgoraScreenShareChannel::leaveRoom()
{
    if (RtcEngine *const current = engine()) {
        QFuture<void> leaving = current->leaveChannel();
        co_await leaving;
    }
}

} // namespace zeph
