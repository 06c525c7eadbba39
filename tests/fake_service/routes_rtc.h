#pragma once

#include "fake_service/fake_service.h"

namespace rtc_standin {
class RoomServer;
}

namespace fake_service {

/// The application id the user signatures are issued for unless "/__fake/rtc/config" changes it.
inline constexpr int kRtcAppId = 1400000001;

/// Hosts the stand-in SDK's room server on `port` (0: any free port), owned by the service:
/// "/client/v1/trtc/v1/userSign" issues a fresh signature bound to the caller (or "signUid")
/// and the channel, which the room server admits once; every user listed in "voiceMembers" is a
/// simulated member of the room of that channel, and the first of each room speaks the tone.
/// Controls (POST, JSON bodies): "/__fake/rtc/join" and "/leave" {"channel", "userId"},
/// "/speak" and "/stop" {"channel", "userId"}, "/send" {"channel", "userId", "data", "cmdId"?},
/// "/rtt" {"ms"}, "/refuse" {"code"?} (the next join), "/drop" {"channel"?}, "/config"
/// {"appId", "voiceQuality", "voiceDelay"} (null removes a key from the userSign answer);
/// GET "/__fake/rtc/room?channel=" gives the room's members and their levels.
/// Null when the port cannot be bound.
rtc_standin::RoomServer *installRtcRoutes(FakeService &service, quint16 port = 0);

} // namespace fake_service
