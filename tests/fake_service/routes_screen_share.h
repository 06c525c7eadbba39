#pragma once

#include "fake_service/fake_service.h"

namespace fake_service {

/// The push event code of a share's state in a channel.
inline constexpr int kScreenShareStateEvent = 33;

/// Screen sharing: GET "/screenSharing/v1/sign" {"optType", "channel", "dimensions", "framerate",
/// "pid"} answers {"signPid", "sign"}: "signPid" is a share token of the stand-in engine
/// ("SEND."/"RECEIVE." and, once the room server is installed, its signature admitting that pid
/// to the channel's share room); each issue is remembered without the token (GET
/// "/__fake/screenShare/signs"). POST "/screenSharing/v1/stateSave" {"area", "channel", "state"
/// OPEN/CLOSE, "framerate", "dimensions"} keeps the caller as a sharer, pushes the share state
/// (event 33) to the connected clients and fills "screenSharingState", "framerate" and
/// "dimensions" of the sharer's row in the channel's voice member list.
/// Controls (POST, JSON): "/__fake/screenShare/refuse" {"route": "sign" or "stateSave", "mode":
/// "fail" (status false), "empty" (sign: data without "signPid" and "sign") or "ok"};
/// "/__fake/screenShare/sharer" {"channel", "uid", "area"?, "framerate"?, "dimensions"?} starts a
/// synthetic sharer (frames over the room server as that user's pid, reported OPEN) and
/// "/__fake/screenShare/sharerStop" {"channel", "uid"} ends it (reported CLOSE).
void installScreenShareRoutes(FakeService &service);

/// The share state of `uid` in `channel` merged into a voice member row (none when not sharing).
void addScreenShareState(FakeService &service, const std::string &channel, const std::string &uid, json_qt::Json &row);

} // namespace fake_service
