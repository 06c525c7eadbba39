#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zeph {

/// The privileges the server grants the signed-in user per area (the area detail's
/// "privilegeKeys") and that the owner switches on and off per role.
enum class PrivilegeKey {
    blockMember,
    disableText,
    disableVoice,
    importantMessage,
    manageChannel,
    manageGroup,
    manageRoleMember,
    mentionAll,
    moveMember,
    moveVoice,
    organizeLottery,
    recallMessage,
    topMessage,
};

/// Every key, in the order above.
inline constexpr std::array<PrivilegeKey, 13> kAllPrivilegeKeys{
    PrivilegeKey::blockMember,     PrivilegeKey::disableText,      PrivilegeKey::disableVoice,
    PrivilegeKey::importantMessage, PrivilegeKey::manageChannel,   PrivilegeKey::manageGroup,
    PrivilegeKey::manageRoleMember, PrivilegeKey::mentionAll,      PrivilegeKey::moveMember,
    PrivilegeKey::moveVoice,       PrivilegeKey::organizeLottery,  PrivilegeKey::recallMessage,
    PrivilegeKey::topMessage,
};

/// The key's wire text ("BLOCK_MEMBER", …).
[[nodiscard]] const QString &privilegeKeyText(PrivilegeKey key);
/// The key a wire text names; none for any other text (the server may add keys).
[[nodiscard]] std::optional<PrivilegeKey> privilegeKeyFromText(const QString &text);

} // namespace zeph
