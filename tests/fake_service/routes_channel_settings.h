#pragma once

#include "fake_service/fake_service.h"

#include <string>

namespace fake_service {

class SocketBehaviour;

/// The channel settings on the test service, kept per channel: name, slow mode, mute levels and
/// capacity on the channel's record in "channelGroups" (so the channel list shows them), voice
/// quality ("64k" until changed), latency ("LOW") and the access rules in "channelSettings"
/// {channel: {...}}. A password turned on feeds the join check ("channelPasswords"). Readers and
/// editors need "MANAGE_CHANNEL" and, for a channel under access control, access (the owner
/// level, an admitted level or an admitted member); others are refused with a message. Each
/// saved edit is pushed as the channel settings change (event 18). The slow-mode choices are
/// 不限, 5秒, 30秒, 1分钟, 5分钟, 1小时.
void installChannelSettingRoutes(FakeService &service, SocketBehaviour &socket);

/// The channels of an area under access control that `uid` may enter (the area info's
/// "privateChannels").
[[nodiscard]] Json privateChannelsFor(FakeService &service, const std::string &area, const std::string &uid);

} // namespace fake_service
