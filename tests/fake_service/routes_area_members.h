#pragma once

#include "fake_service/fake_service.h"

#include <string>

namespace fake_service {

/// A member's level in an area: the area's "levels" (uid to level; seeded 10001 16, 10003 4,
/// 10016 1), else 16 for the area's "owner", 2 for a member, 1 for anyone else.
[[nodiscard]] int areaMemberLevel(FakeService &service, const std::string &area, const std::string &uid);
/// Sets it (also for someone not in "levels" yet).
void setAreaMemberLevel(FakeService &service, const std::string &area, const std::string &uid, int level);
/// The area's roles as its detail lists them: owner 16, senior admin 8, admin 4, member 2,
/// tourist 1.
[[nodiscard]] Json areaRolesList();
/// The privilege keys a level holds in the test areas.
[[nodiscard]] Json levelPrivilegeKeys(int level);

/// The member list routes, in the shape the client reads: one list per requested range of
/// {"person", "level", "online"}, online members first, then by level (highest first), with
/// "userCount", "onlineCount" and "offlineCount". Online: holding a session, or as
/// POST "/__fake/members/online" {"area"?, "uid", "online"} sets (without "area", everywhere).
/// Role changes store any role below the caller's level when the caller holds
/// "MANAGE_ROLE_MEMBER" and stands above the member. Seeds the tourist 10016 "路人丙"
/// (13800000016, "Test1234") in area 20001. Installed after the area routes, replacing theirs.
void installAreaMemberRoutes(FakeService &service);

/// Adds `count` generated members (uids from 30001, named "成员N", a tenth of them online and
/// one in fifty an admin) to area 20001.
void addGeneratedMembers(FakeService &service, int count);

} // namespace fake_service
