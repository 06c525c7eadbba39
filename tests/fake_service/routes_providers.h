#pragma once

#include "fake_service/fake_service.h"

namespace fake_service {

/// What the data providers read beyond the area routes: the complete area detail of the
/// signed-in user, voice joins answered with the password error codes, and the bot users.
void installProviderRoutes(FakeService &service);

} // namespace fake_service
