#pragma once

#include "fake_service/fake_service.h"

#include <string>

namespace fake_service {

class SocketBehaviour;

/// The area settings on the test service: the five roles of the member levels (区主 16,
/// 高级管理员 8, 管理员 4, 成员 2, 游客 1), a catalogue of 13 privileges in the categories
/// "AREA", "MEMBER" and "MESSAGE" with an active set per role (at first the level's keys; the
/// request names no area, so a role's set holds in every area), the owner's edits of
/// the area's name, avatar, banner, role privileges (pushing the privilege change) and role
/// names, and uploaded pictures served back from "/__fake/upload/{name}". Other users' edits
/// are refused with a message. 10001 is a member (VIP). The data's
/// "rolePrivilegeDelayMs" {role: ms} makes a role's privileges answer late.
void installAreaSettingRoutes(FakeService &service, SocketBehaviour &socket);

/// The area's roles as its info lists them ("areaRoles"), with the names the owner gave them.
[[nodiscard]] Json areaRolesOf(FakeService &service, const std::string &area);
/// The privilege keys of the role of that level (the area info's "privilegeKeys").
[[nodiscard]] Json privilegeKeysOf(FakeService &service, int level);

} // namespace fake_service
