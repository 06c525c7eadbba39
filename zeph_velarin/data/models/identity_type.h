#pragma once

#include <QString>

namespace zeph {

/// Member identities of an area, each with its member level bit.
enum class IdentityType { owner, seniorAdmin, admin, guest, tourist, unknown };

[[nodiscard]] constexpr int identityLevel(IdentityType identity)
{
    switch (identity) {
    case IdentityType::owner: return 16;
    case IdentityType::seniorAdmin: return 8;
    case IdentityType::admin: return 4;
    case IdentityType::guest: return 2;
    case IdentityType::tourist: return 1;
    case IdentityType::unknown: return 1;
    }
    return 1;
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

} // namespace zeph
