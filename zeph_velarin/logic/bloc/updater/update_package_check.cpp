#include "logic/bloc/updater/update_package_check.h"

#include "app_api/app_urls.h"
#include "env_service/env_service.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>

namespace zeph {

UpdatePackageCheck::UpdatePackageCheck(QStringList allowedHosts, bool allowLoopbackHttp)
    : m_hosts(std::move(allowedHosts))
    , m_allowLoopbackHttp(allowLoopbackHttp)
{
    for (QString &host : m_hosts) {
        host = host.trimmed().toLower();
    }
    m_hosts.removeAll(QString());
}

UpdatePackageCheck UpdatePackageCheck::fromSettings()
{
    QStringList hosts = QStringLiteral(WENDRO_UPDATE_PACKAGE_HOSTS).split(QLatin1Char(','), Qt::SkipEmptyParts);
    hosts.append(QUrl(app_api::AppUrls::versionHttpUrl()).host());
    return UpdatePackageCheck(hosts, env_service::EnvService::enabledLocal());
}

bool UpdatePackageCheck::isAllowedUrl(const QUrl &url) const
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) {
        return false;
    }
    const QString host = url.host().toLower();
    if (url.scheme() == QLatin1String("https")) {
        return m_hosts.contains(host);
    }
    if (url.scheme() == QLatin1String("http") && m_allowLoopbackHttp) {
        const QHostAddress address(host);
        return host == QLatin1String("localhost") || (!address.isNull() && address.isLoopback());
    }
    return false;
}

QString UpdatePackageCheck::sha256Of(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) {
        return {};
    }
    return QString::fromLatin1(hash.result().toHex());
}

bool UpdatePackageCheck::matchesSha256(const QString &filePath, const QString &expectedHex)
{
    static const QRegularExpression kHex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    if (!kHex.match(expectedHex).hasMatch()) {
        return false;
    }
    const QString actual = sha256Of(filePath);
    return !actual.isEmpty() && actual == expectedHex.toLower();
}

} // namespace zeph
