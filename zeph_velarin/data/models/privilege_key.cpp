#include "data/models/privilege_key.h"

namespace zeph {

namespace {

struct KeyText {
    PrivilegeKey key;
    QString text;
};

const std::array<KeyText, kAllPrivilegeKeys.size()> &keyTexts()
{
    static const std::array<KeyText, kAllPrivilegeKeys.size()> table{{
        {PrivilegeKey::blockMember, QStringLiteral("BLOCK_MEMBER")},
        {PrivilegeKey::disableText, QStringLiteral("DISABLE_TEXT")},
        {PrivilegeKey::disableVoice, QStringLiteral("DISABLE_VOICE")},
        {PrivilegeKey::importantMessage, QStringLiteral("IMPORTANT_MESSAGE")},
        {PrivilegeKey::manageChannel, QStringLiteral("MANAGE_CHANNEL")},
        {PrivilegeKey::manageGroup, QStringLiteral("MANAGE_GROUP")},
        {PrivilegeKey::manageRoleMember, QStringLiteral("MANAGE_ROLE_MEMBER")},
        {PrivilegeKey::mentionAll, QStringLiteral("MENTION_ALL")},
        {PrivilegeKey::moveMember, QStringLiteral("MOVE_MEMBER")},
        {PrivilegeKey::moveVoice, QStringLiteral("MOVE_VOICE")},
        {PrivilegeKey::organizeLottery, QStringLiteral("ORGANIZE_LOTTERY")},
        {PrivilegeKey::recallMessage, QStringLiteral("RECALL_MESSAGE")},
        {PrivilegeKey::topMessage, QStringLiteral("TOP_MESSAGE")},
    }};
    return table;
}

} // namespace

const QString &privilegeKeyText(PrivilegeKey key)
{
    // The table is in enumeration order.
    return keyTexts()[static_cast<std::size_t>(key)].text;
}

std::optional<PrivilegeKey> privilegeKeyFromText(const QString &text)
{
    for (const KeyText &row : keyTexts()) {
        if (row.text == text) {
            return row.key;
        }
    }
    return std::nullopt;
}

} // namespace zeph
