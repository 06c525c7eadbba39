#pragma once

namespace fake_service {

class FakeService;

/// The service's behaviour as the standalone `fake_service` (and `make run`) offers it: every
/// REST group and the WebSocket channel, over the in-memory data.
void installDefaultRoutes(FakeService &service);

} // namespace fake_service
