#pragma once

namespace fake_service {

class FakeService;

/// Usage events, voice hotkeys, notification switches and interaction stickers on the in-memory data.
void installUsageAndSettingsRoutes(FakeService &service);

} // namespace fake_service
