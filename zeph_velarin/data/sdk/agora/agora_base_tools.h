#pragma once

#include "share_rtc/share_types.h"

#include <QMap>
#include <QString>

namespace zeph {

/// The share engine's uid bookkeeping: which user account has which engine uid, and the channel
/// connection of each local uid. For diagnostics only: the log shows the maps, nothing reads them.
class AgoraBaseTools {
public:
    /// Records the pair when both are given, then logs the account map.
    void updateUidCache(const QString &userAccount, std::optional<qint64> uid);
    void cleanUidCache();
    void updateLocalUidToConnectionCache(qint64 localUid, const share_rtc::RtcConnection &connection);

    [[nodiscard]] const QMap<QString, qint64> &userAccountToUid() const { return m_userAccountToUid; }
    [[nodiscard]] const QMap<qint64, QString> &uidToUserAccount() const { return m_uidToUserAccount; }
    [[nodiscard]] const QMap<qint64, share_rtc::RtcConnection> &localUidToConnection() const { return m_localUidToConnection; }

private:
    QMap<QString, qint64> m_userAccountToUid;
    QMap<qint64, QString> m_uidToUserAccount;
    QMap<qint64, share_rtc::RtcConnection> m_localUidToConnection;
};

} // namespace zeph
