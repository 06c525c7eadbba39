#pragma once

namespace fake_service {

class FakeService;
class SocketBehaviour;

/// The voice session's server side: the mixer settings document per user ("/settings/v1/mixer"
/// reads it, "/settings/v1/mixerUpdate" writes it; POST "/__fake/mixer" {"uid", "document"} sets it,
/// text or an object), and a pushed voice-ban change (event 11, {"area", "disableTo"}) to the
/// connected clients whenever the voice mute or recover routes change a member's ban.
void installMixerRoutes(FakeService &service, SocketBehaviour &socket);

} // namespace fake_service
