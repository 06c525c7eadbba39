#pragma once

#include "rtc_standin/trtc_types.h"

#include <QString>

namespace zeph {

/// What the server gave for one voice room.
struct TRTCRoomConfig {
    int appId = 0;
    QString channelId;
    QString userId;
    /// The user signature for this room: a secret, never logged.
    QString userSign;
    bool isLowLatency = true;
    /// "64k" and the like; "" when the server gave none.
    QString voiceQuality;

    /// The SDK's room parameters: the room by its text id, as an anchor.
    [[nodiscard]] rtc_standin::TrtcParams parameter() const
    {
        rtc_standin::TrtcParams params;
        params.sdkAppId = appId;
        params.userId = userId;
        params.userSig = userSign;
        params.roomId = 0;
        params.strRoomId = channelId;
        params.role = 20;
        return params;
    }
};

} // namespace zeph
