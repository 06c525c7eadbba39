#pragma once

#include <QString>

namespace zeph {

/// Member identities of an area, each with its member level bit. A member's level is also its
/// role: an area has one role per level.
enum class IdentityType { owner, seniorAdmin, admin, guest, tourist, unknown };

/// The level each identity stands for. `unknown` carries 0, which no role has, so nothing
/// matches it (a tourist's 1 would mark the tourist role as the member's).
[[nodiscard]] constexpr int identityLevel(IdentityType identity)
{
    switch (identity) {
    case IdentityType::owner: return 16;
    case IdentityType::seniorAdmin: return 8;
    case IdentityType::admin: return 4;
    case IdentityType::guest: return 2;
    case IdentityType::tourist: return 1;
    case IdentityType::unknown: return 0;
    }
    return 0;
}

/// 1 tourist, 2 guest, 4 admin, 8 seniorAdmin, 16 owner; any other level is `unknown`.
[[nodiscard]] constexpr IdentityType identityFromLevel(int level)
{
    switch (level) {
    case 16: return IdentityType::owner;
    case 8: return IdentityType::seniorAdmin;
    case 4: return IdentityType::admin;
    case 2: return IdentityType::guest;
    case 1: return IdentityType::tourist;
    default: return IdentityType::unknown;
    }
}

/// "IdentityType.<member>", as logs and state dumps show it.
[[nodiscard]] QString identityTypeText(IdentityType identity);

/// The levels of the area roles by name, for rules that compare against a fixed one.
namespace area_levels {
inline constexpr int owner = identityLevel(IdentityType::owner);
inline constexpr int seniorAdmin = identityLevel(IdentityType::seniorAdmin);
inline constexpr int admin = identityLevel(IdentityType::admin);
inline constexpr int guest = identityLevel(IdentityType::guest);
inline constexpr int tourist = identityLevel(IdentityType::tourist);
} // namespace area_levels

} // namespace zeph
