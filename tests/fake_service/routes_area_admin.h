#pragma once

#include "fake_service/fake_service.h"

namespace fake_service {

/// The area settings' member and ban lists: POST "/client/v1/area/v1/areaSettings/v1/searchAreaMember"
/// {"area", "roles", "name"} lists the area's members as {"person", "level", "online"}, those
/// whose name contains "name" and, with role ids, whose level is one of those roles'; GET
/// ".../areaSettings/v1/blocks" ("area", "name") lists the banned people of "areaBlocks" whose
/// name contains "name", and PATCH "/client/v1/area/v1/unblock" ("area", "target") lifts a ban.
/// Both ban routes need "BLOCK_MEMBER" and a level above the member's. Installed after the
/// catalogue, replacing its stubs.
void installAreaAdminRoutes(FakeService &service);

} // namespace fake_service
