#include "data/sdk/agora/agora_base_tools.h"

#include "logging/logger.h"

#include <QStringList>

namespace zeph {

void AgoraBaseTools::updateUidCache(const QString &userAccount, std::optional<qint64> uid)
{
    if (!userAccount.isEmpty() && uid) {
        m_userAccountToUid.insert(userAccount, *uid);
        m_uidToUserAccount.insert(*uid, userAccount);
    }
    QStringList entries;
    for (auto it = m_userAccountToUid.cbegin(); it != m_userAccountToUid.cend(); ++it) {
        entries << it.key() + QStringLiteral(": ") + QString::number(it.value());
    }
    logging::Logger(QStringLiteral("agora_rtc_tools")).warning(QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}'));
}

void AgoraBaseTools::cleanUidCache()
{
    m_userAccountToUid.clear();
    m_uidToUserAccount.clear();
    m_localUidToConnection.clear();
}

void AgoraBaseTools::updateLocalUidToConnectionCache(qint64 localUid, const share_rtc::RtcConnection &connection)
{
    m_localUidToConnection.insert(localUid, connection);
}

} // namespace zeph
