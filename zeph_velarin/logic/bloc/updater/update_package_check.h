#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace zeph {

/// What an update package must satisfy before anything of it is unpacked or run: it comes over
/// https from the update service's host or a host the build allows (plain http to loopback only
/// while the local switches are on), and its SHA-256 equals the digest the service announced.
class UpdatePackageCheck {
public:
    UpdatePackageCheck(QStringList allowedHosts, bool allowLoopbackHttp);

    /// The update service's host, the build's extra hosts, loopback http when local.
    [[nodiscard]] static UpdatePackageCheck fromSettings();

    [[nodiscard]] bool isAllowedUrl(const QUrl &url) const;
    /// False for an empty or malformed digest, or a file that cannot be read.
    [[nodiscard]] static bool matchesSha256(const QString &filePath, const QString &expectedHex);
    /// Lower-case hex SHA-256 of the file; empty when it cannot be read.
    [[nodiscard]] static QString sha256Of(const QString &filePath);

private:
    QStringList m_hosts;
    bool m_allowLoopbackHttp;
};

} // namespace zeph
