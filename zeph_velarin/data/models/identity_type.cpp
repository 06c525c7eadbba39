#include "data/models/identity_type.h"

#include "data/models/enum_text.h"

namespace zeph {

namespace {

constexpr std::array<EnumText<IdentityType>, 6> kIdentityTexts{{
    {IdentityType::owner, "owner", ""},
    {IdentityType::seniorAdmin, "seniorAdmin", ""},
    {IdentityType::admin, "admin", ""},
    {IdentityType::guest, "guest", ""},
    {IdentityType::tourist, "tourist", ""},
    {IdentityType::unknown, "unknown", ""},
}};

} // namespace

QString identityTypeText(IdentityType identity) { return enumToString("IdentityType", kIdentityTexts, identity); }

} // namespace zeph
