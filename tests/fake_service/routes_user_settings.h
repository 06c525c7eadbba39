#pragma once

namespace fake_service {

class FakeService;

/// The signed-in user's own record and playing state: the self detail with every field the
/// client's user holder reads, the membership control, the pid and playing-state routes kept
/// per user, and the game white list the app settings name under "gameJson".
void installUserSettingsRoutes(FakeService &service);

} // namespace fake_service
