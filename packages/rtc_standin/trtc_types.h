#pragma once

#include "json_qt/json_qt.h"

#include <QString>

#include <functional>

namespace rtc_standin {

using Json = json_qt::Json;

/// The kinds the listener receives, with the shape of their payloads (see README.md).
namespace callback {
inline constexpr const char *kError = "onError";                       ///< {"errCode", "errMsg", "extraInfo"}
inline constexpr const char *kWarning = "onWarning";                   ///< {"warningCode", "warningMsg", "extraInfo"}
inline constexpr const char *kEnterRoom = "onEnterRoom";               ///< integer: ms to enter (> 0) or a negative error code
inline constexpr const char *kExitRoom = "onExitRoom";                 ///< integer reason, 0 for a clean exit
inline constexpr const char *kRemoteUserEnterRoom = "onRemoteUserEnterRoom"; ///< text: the user id
inline constexpr const char *kRemoteUserLeaveRoom = "onRemoteUserLeaveRoom"; ///< {"userId", "reason"}
inline constexpr const char *kNetworkQuality = "onNetworkQuality";     ///< {"localQuality": {"userId", "quality"}, "remoteQuality": [...]}
inline constexpr const char *kConnectionLost = "onConnectionLost";     ///< null
inline constexpr const char *kTryToReconnect = "onTryToReconnect";     ///< null
inline constexpr const char *kConnectionRecovery = "onConnectionRecovery"; ///< null
inline constexpr const char *kSpeedTest = "onSpeedTest";               ///< {"finishedCount", "totalCount", "currentResult": {"ip", "quality", "upLostRate", "downLostRate", "rtt"}}
inline constexpr const char *kUserVoiceVolume = "onUserVoiceVolume";   ///< {"userVolumes": [{"userId", "volume" 0..100}], "userVolumesCount", "totalVolume"}
inline constexpr const char *kRecvCustomCmdMsg = "onRecvCustomCmdMsg"; ///< {"userId", "cmdID", "seq", "message"}
inline constexpr const char *kDeviceChange = "onDeviceChange";         ///< {"deviceId", "type", "state"}
inline constexpr const char *kTestMicVolume = "onTestMicVolume";       ///< integer 0..100
} // namespace callback

/// Negative enter results (the payload of onEnterRoom) and error codes of onError.
namespace error {
inline constexpr int kInvalidParameters = -3316;  ///< empty room, user or signature
inline constexpr int kSignatureRefused = -3319;   ///< the room server refused the signature
inline constexpr int kNoServer = -3308;           ///< no room server answered in time (5 s)
inline constexpr int kEnterFailed = -3301;        ///< any other refusal (injected, room closed)
} // namespace error

/// Device types of the device manager.
namespace device_type {
inline constexpr int kMicrophone = 0;
inline constexpr int kSpeaker = 1;
} // namespace device_type

/// The id and name of the generated input, listed with every microphone list.
inline constexpr const char *kToneDeviceId = "wendro-test-tone";
inline constexpr const char *kToneDeviceName = "测试音调";

/// Room parameters of enterRoom.
struct TrtcParams {
    int sdkAppId = 0;
    QString userId;
    QString userSig;  ///< secret: never logged, never in the call log
    int roomId = 0;   ///< numeric room id (unused when strRoomId is set)
    QString strRoomId;
    int role = 20;    ///< 20 anchor, 21 audience
    QString streamId;
    QString userDefineRecordId;
    QString privateMapKey;
    QString businessInfo;
};

/// Scenes of enterRoom.
namespace scene {
inline constexpr int kVideoCall = 0;
inline constexpr int kLive = 1;
inline constexpr int kAudioCall = 2;
inline constexpr int kVoiceChatRoom = 3;
} // namespace scene

/// Audio qualities of startLocalAudio.
namespace audio_quality {
inline constexpr int kSpeech = 1;
inline constexpr int kDefault = 2;
inline constexpr int kMusic = 3;
} // namespace audio_quality

/// The one listener of an SDK instance: (callback kind, JSON payload), called on the thread the
/// instance lives on (the UI thread), one call at a time in the order the SDK raised them.
using Listener = std::function<void(const QString &kind, const Json &payload)>;

} // namespace rtc_standin
