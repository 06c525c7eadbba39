#pragma once

#include "fake_service/fake_service.h"

#include <string>

namespace fake_service {

class SocketBehaviour;

/// The area settings on the test service: five roles per area (区主 16, 高级管理员 8,
/// 管理员 4, 成员 2, 游客 1, ids "<area>-<level>"), a catalogue of 13 privileges in the
/// categories "AREA", "MEMBER" and "MESSAGE" with an active set per role, the owner's edits of
/// the area's name, avatar, banner, role privileges (pushing the privilege change) and role
/// names, and uploaded pictures served back from "/__fake/upload/{name}". Other users' edits
/// are refused with a message. 10001 is a member (VIP). The data's
/// "rolePrivilegeDelayMs" {role: ms} makes a role's privileges answer late.
void installAreaSettingRoutes(FakeService &service, SocketBehaviour &socket);

/// The area's roles as its info lists them ("areaRoles").
[[nodiscard]] Json areaRolesOf(FakeService &service, const std::string &area);
/// The privilege keys of the role of that level (the area info's "privilegeKeys").
[[nodiscard]] Json privilegeKeysOf(FakeService &service, const std::string &area, int level);
/// Whether the role of that level holds the key.
[[nodiscard]] bool roleHolds(FakeService &service, const std::string &area, int level, const std::string &key);

} // namespace fake_service
